#pragma once
// The journeys of Belo Horizonte's NFS-e: logged in as norvik with the test
// A1 certificate as the workstation's Belo Horizonte file (its password is
// asked by the installed selection dialog), the installation key in the
// journey's folder.
#include "jornada.h"

#include "core/routines/localsettings.h"
#include "platform/crypto/secretbox.h"
#include "support/cityhallserver.h"

namespace lavrix::test {

class JornadaCertificadoBH : public Journey {
protected:
    void TearDown() override
    {
        crypto::setKeyFile({});
        Journey::TearDown();
    }
    bool entraComCertificadoBH()
    {
        if (!logIn(QStringLiteral("norvik"), QStringLiteral("63571")) || !testA1Certificate().ok) return false;
        const auto& a1 = testA1Certificate();
        crypto::setKeyFile(dir.filePath(QStringLiteral("lavrix.key")));
        core::GravaConfigLocal(QStringLiteral("CertificadoLocal"), QStringLiteral("BH"), a1.serialNumber);
        core::GravaConfigLocal(QStringLiteral("CertificadoLocal"), QStringLiteral("BH_Arquivo"), a1.pfxFile);
        return true;
    }
};

} // namespace lavrix::test
