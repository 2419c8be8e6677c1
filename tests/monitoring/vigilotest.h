#pragma once
// The monitoring tests' fixtures. AmbienteVigilo: installation settings, key
// file and log folder of the test's own, and the monitoring server as the
// TLS test server (started on first use). VigiloTest: a screen test on
// either engine in that environment, with a user allowed everything.
#include "support/httpserver.h"
#include "support/screentest.h"

#include <QTemporaryDir>
#include <memory>

namespace lavrix::test {

class AmbienteVigilo {
public:
    AmbienteVigilo();
    ~AmbienteVigilo();

    // The monitoring server, set as the installation's address.
    HttpTestServer& servidor();
    // The court-list account of the installation (the password sealed).
    void defineContaTribunais(const QString& usuario, const QString& senha);
    // What the monitoring log holds.
    QString logVigilo() const;
    // The organ list fixture in the installation folder.
    void instalaOrgaos();

    QTemporaryDir pasta;

private:
    std::unique_ptr<HttpTestServer> m_servidor;
};

class VigiloTest : public ScreenTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The rows of the registries the monitoring registers read.
    void cadastrosBasicos();
    int conta(const QString& sql, const db::Params& p = {}) { return scalar(sql, p).toInt(); }

    std::unique_ptr<AmbienteVigilo> ambiente;
};

} // namespace lavrix::test
