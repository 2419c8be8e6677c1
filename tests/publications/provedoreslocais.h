#pragma once
// Points every provider's address of the installation settings at the local
// test server, trusting its certificate.
#include "core/routines/installation.h"
#include "support/httpserver.h"

namespace lavrix::test {

inline void apontaProvedores(const HttpTestServer& server, const QString& pasta)
{
    core::InstallationSettings::setFileName(pasta + QStringLiteral("/instalacao.ini"));
    for (const char* p : {"Snap", "AASP", "PubOnline", "Kurier", "RodOdu", "Advise"})
        core::InstallationSettings::setValue(QStringLiteral("Publicacoes/%1Url").arg(QLatin1String(p)), server.baseUrl());
    core::InstallationSettings::setValue(QStringLiteral("Publicacoes/CaFile"), HttpTestServer::caFile());
}

} // namespace lavrix::test
