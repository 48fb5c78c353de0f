#pragma once
// Collects, while it lives, every warning Qt gives about an editor its item view does not know
// (an editor closed twice, or by a view it does not belong to); other messages pass on.
#include <QtGlobal>
#include <string>
#include <vector>

namespace testsupport {

class AvisosVista {
public:
    AvisosVista();
    ~AvisosVista();
    AvisosVista(const AvisosVista&) = delete;
    AvisosVista& operator=(const AvisosVista&) = delete;

    std::vector<std::string> avisos;

private:
    QtMessageHandler anterior_;
};

} // namespace testsupport
