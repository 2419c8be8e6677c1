#pragma once
// The fixture of the tests that talk to the test city hall: a Belo Horizonte
// business unit configured with the test A1 certificate (sealed password,
// the workstation's certificate keys), a client, the installation folder
// with the published BHISS schemas beside the program, and an engine that
// trusts the test city hall.
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/installation.h"
#include "core/routines/localsettings.h"
#include "core/routines/log.h"
#include "core/session.h"
#include "ferramentasnfse.h"
#include "invoices/nfse/nfseengine.h"
#include "platform/crypto/secretbox.h"
#include "support/cityhallserver.h"
#include "support/httpserver.h"
#include "support/screentest.h"

#include <QDir>
#include <QTemporaryDir>

namespace lavrix::test {

class UnidadeBHNFSeTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(testA1Certificate().ok);
        setUpNFSeTestFolders(m_dir);
        CopiaSchemasNFSe(m_dir.filePath(QStringLiteral("programa")), QStringLiteral("BHISS"));  // every request is checked
        core::InstallationSettings::setValue(QStringLiteral("Notazz/CaFile"), HttpTestServer::caFile());
        core::session().userCode = QStringLiteral("ANA");
        const auto& a1 = testA1Certificate();
        db().exec(QStringLiteral("INSERT INTO Rirod_Unidade (Codigo, Descricao, CNPJ, inscricaom, codigo_municipio, "
                                 "nfse_num_certificado, nfse_num_certificado_senha, nfse_path_xml, usar_rps_automatico) "
                                 "VALUES ('BH', 'BH', '12345678000195', '0123456001', '3106200', :s, :p, :x, 1)"),
                  {{QStringLiteral("s"), a1.serialNumber}, {QStringLiteral("p"), crypto::seal(a1.password)},
                   {QStringLiteral("x"), m_dir.path()}});
        core::GravaConfigLocal(QStringLiteral("CertificadoLocal"), QStringLiteral("BH"), a1.serialNumber);
        core::GravaConfigLocal(QStringLiteral("CertificadoLocal"), QStringLiteral("BH_Arquivo"), a1.pfxFile);
        db().exec(QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome) VALUES ('C1', 'Cliente')"));
        core::datamGer().parametros() = core::ParameterCache();
        m_motor.tempoLimiteMs = 20000;
        m_motor.arquivoCA = CityHallTestServer::caFile();
    }
    void TearDown() override
    {
        core::datamGer().lookup(QStringLiteral("TAudit"))->close();
        core::session().clear();
        tearDownNFSeTestFolders();
        ScreenTest::TearDown();
    }

    QTemporaryDir m_dir;
    invoices::NfseEngine m_motor;
};

} // namespace lavrix::test
