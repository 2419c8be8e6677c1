#pragma once
// The workstation's A1 certificates for the city NFS-e tests: the test
// PKCS#12 files (made with openssl) registered in the "CertificadoLocal"
// section, the installation key in a test key file, and a scripted
// selection dialog that records what it was shown.
#include "core/routines/localsettings.h"
#include "core/serviceregistry.h"
#include "nfse_transmission/rules/certificadosnfse.h"
#include "platform/crypto/secretbox.h"
#include "support/cityhallserver.h"
#include "support/scriptedprompts.h"

#include <QFile>
#include <QProcess>
#include <QQueue>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lavrix::test {

class SeletorCertificadoRoteirizado : public nfse_transmission::SeletorCertificadoNFSe {
public:
    struct Exibicao {
        QStringList arquivos;
        QString titulo, instrucao;
    };
    // The serial to choose next (the first listed certificate holding it); nothing: the dialog is cancelled.
    QQueue<std::optional<QString>> escolhas;
    QList<Exibicao> exibicoes;

    std::optional<nfse_transmission::CertificadoDigital> seleciona(const QList<nfse_transmission::CertificadoDigital>& lista,
                                                                   const QString& titulo, const QString& instrucao) override
    {
        Exibicao e{{}, titulo, instrucao};
        for (const auto& c : lista) e.arquivos << c.arquivo;
        exibicoes.append(e);
        if (escolhas.isEmpty()) {
            ADD_FAILURE() << "selection dialog not expected";
            return std::nullopt;
        }
        const std::optional<QString> serie = escolhas.dequeue();
        if (!serie) return std::nullopt;
        for (const auto& c : lista)
            if (c.numeroSerie.compare(*serie, Qt::CaseInsensitive) == 0) return c;
        return std::nullopt;
    }
};

// The workstation's certificate section, the test key file and the
// scripted dialog for the life of a test; the helpers register files.
class AmbienteCertificadosNFSe {
public:
    AmbienteCertificadosNFSe()
    {
        crypto::setKeyFile(m_dir.filePath(QStringLiteral("lavrix.key")));
        limpaSecao();
        core::installService<nfse_transmission::SeletorCertificadoNFSe>(seletor);
    }
    ~AmbienteCertificadosNFSe()
    {
        limpaSecao();
        core::installService<nfse_transmission::SeletorCertificadoNFSe>(nullptr);
        crypto::setKeyFile({});
    }

    static void limpaSecao()
    {
        core::LeConfigLocal(QStringLiteral("CertificadoLocal"), QString());
        QSettings ini(core::ArquivoConfigLocal(), QSettings::IniFormat);
        ini.remove(QStringLiteral("CertificadoLocal"));
    }
    // Registers a file under a key as the unit screen does, with its password kept sealed when given.
    static void registra(const QString& chave, const QString& arquivo, const QString& serie, const QString& senha = {})
    {
        core::GravaConfigLocal(QStringLiteral("CertificadoLocal"), chave, serie);
        core::GravaConfigLocal(QStringLiteral("CertificadoLocal"), chave + QStringLiteral("_Arquivo"), arquivo);
        if (!senha.isEmpty())
            core::GravaConfigLocal(QStringLiteral("CertificadoLocal"), chave + QStringLiteral("_Senha"), crypto::seal(senha));
    }
    // The test certificate, registered with its password kept.
    static void registraTeste()
    {
        const auto& a1 = testA1Certificate();
        registra(QStringLiteral("BH"), a1.pfxFile, a1.serialNumber, a1.password);
    }
    // A copy of the test certificate's file under another name (the same serial).
    QString copiaDoTeste(const QString& nome)
    {
        const QString destino = m_dir.filePath(nome);
        QFile::copy(testA1Certificate().pfxFile, destino);
        return destino;
    }
    // The test certificate in a PKCS#12 file without its private key.
    QString semChave()
    {
        const QString destino = m_dir.filePath(QStringLiteral("semchave.pfx"));
        QProcess p;
        p.start(QStringLiteral("openssl"), {QStringLiteral("pkcs12"), QStringLiteral("-export"), QStringLiteral("-nokeys"),
                                            QStringLiteral("-in"), testA1Certificate().certificateFile, QStringLiteral("-out"),
                                            destino, QStringLiteral("-passout"), QStringLiteral("pass:") + testA1Certificate().password});
        p.waitForFinished(60000);
        EXPECT_EQ(p.exitCode(), 0);
        return destino;
    }

    QTemporaryDir m_dir;
    std::shared_ptr<SeletorCertificadoRoteirizado> seletor = std::make_shared<SeletorCertificadoRoteirizado>();
};

class CertificadosNFSeFixture : public ::testing::Test, public AmbienteCertificadosNFSe {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(testA1Certificate().ok && otherTestA1Certificate().ok);
    }

    ScriptedPrompts prompts;
};

} // namespace lavrix::test
