#pragma once
// The document store of a record ("GED"), which its subsystem installs at
// start. While none is installed, AbreGED tells the user the function is
// not available and ends the operation quietly.
#include <QString>

namespace lavrix::core {

class AbreGedService {
public:
    virtual ~AbreGedService() = default;
    // Opens the documents of one owner (owner name and owner code).
    virtual void AbreGED(const QString& dono, const QString& codigoDono) = 0;
};

void AbreGED(const QString& dono, const QString& codigoDono);

} // namespace lavrix::core
