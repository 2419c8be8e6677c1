#include "vigilotest.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/installation.h"
#include "core/routines/log.h"
#include "core/session.h"
#include "platform/crypto/secretbox.h"

#include "platform/dataset/recordset.h"

#include <QFile>

namespace lavrix::test {

AmbienteVigilo::AmbienteVigilo()
{
    core::InstallationSettings::setFileName(pasta.filePath(QStringLiteral("lavrix.ini")));
    core::InstallationSettings::setValue(QStringLiteral("PATH"), pasta.path());
    crypto::setKeyFile(pasta.filePath(QStringLiteral("chave.key")));
    core::log::setTempFolderForTesting(pasta.path());
}

AmbienteVigilo::~AmbienteVigilo()
{
    m_servidor.reset();
    core::log::setTempFolderForTesting({});
    crypto::setKeyFile({});
    core::InstallationSettings::setFileName({});
}

HttpTestServer& AmbienteVigilo::servidor()
{
    if (!m_servidor) {
        m_servidor = std::make_unique<HttpTestServer>(true);
        EXPECT_TRUE(m_servidor->isRunning()) << m_servidor->error().toStdString();
        core::InstallationSettings::setValue(QStringLiteral("Vigilo/ServidorUrl"), m_servidor->baseUrl());
        core::InstallationSettings::setValue(QStringLiteral("Vigilo/CaFile"), HttpTestServer::caFile());
    }
    return *m_servidor;
}

void AmbienteVigilo::defineContaTribunais(const QString& usuario, const QString& senha)
{
    core::InstallationSettings::setValue(QStringLiteral("Vigilo/TribunaisUsuario"), usuario);
    core::InstallationSettings::setValue(QStringLiteral("Vigilo/TribunaisSenha"), crypto::seal(senha));
}

QString AmbienteVigilo::logVigilo() const
{
    QFile f(core::PastaBaseLavrix() + QStringLiteral("/Vigilo.log"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void AmbienteVigilo::instalaOrgaos()
{
    const QString destino = pasta.filePath(QStringLiteral("orgaos.xml"));
    QFile::remove(destino);
    ASSERT_TRUE(QFile::copy(QStringLiteral(LAVRIX_TESTS_DIR "/monitoring/data/orgaos.xml"), destino));
}

void VigiloTest::SetUp()
{
    ScreenTest::SetUp();
    // The audit rows go straight to this test's database.
    core::datamGer().lookup(QStringLiteral("TAudit"))->close();
    ambiente = std::make_unique<AmbienteVigilo>();
    core::session().userCode = QStringLiteral("ANA");
    core::session().access = QStringLiteral("P8D8");
}

void VigiloTest::TearDown()
{
    core::datamGer().lookup(QStringLiteral("TAudit"))->close();
    ambiente.reset();
    core::session().access.clear();
    ScreenTest::TearDown();
}

void VigiloTest::cadastrosBasicos()
{
    db().execBatch(QStringLiteral(
        "INSERT INTO Rirod_CliFor (Codigo, Nome) VALUES ('C1', 'Banco Aurora'), ('C2', 'Comércio Lira');"
        "INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('1.', 'Grupo'), ('1.01', 'Audiência designada'), "
        "('1.02', 'Sentença publicada');"
        "INSERT INTO Rirod_decisoes (Codigo, Descricao) VALUES ('D1', 'Procedente'), ('D2', 'Improcedente'), ('D3', 'Acordo');"
        "INSERT INTO Rirod_Mov_Decisao (cod_movimentacao, cod_decisao) VALUES ('1.02', 'D1'), ('1.02', 'D2');"
        "INSERT INTO Rirod_Tribunais (Codigo, Descricao) VALUES ('TJ.', 'Justiça Estadual'), ('TJ.SP', 'TJSP - São Paulo'), "
        "('TRT.2', 'TRT 2ª Região');"
        "INSERT INTO Rirod_Instancia (Codigo, Descicao, nivel) VALUES ('1', 'Primeira', 1), ('2', 'Segunda', 2);"
        "INSERT INTO Rirod_Capitais (Cidade, UF) VALUES ('Campinas', 'SP'), ('São Paulo', 'SP');"));
}

} // namespace lavrix::test
