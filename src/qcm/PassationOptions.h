#pragma once

// The QCM window's options that the documents of a passation read:
// "Identité", "Age" (written only together with "Identité") and "Chrono".
struct PassationOptions {
    bool identite = false;
    bool age = false;
    bool chrono = false;
};
