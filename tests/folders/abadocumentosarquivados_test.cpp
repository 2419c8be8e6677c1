// The archived documents of a folder: the description rule across clients,
// what a stored document carries, the path dialog, the safe opening of
// archived and movement documents, and their deletion with the folder; on
// both engines.
#include "pastatest.h"

#include "contextofalso.h"
#include "folders/tabs/abadocumentosarquivados.h"
#include "ui_common/shellopen.h"

#include <QFile>
#include <QTemporaryDir>

using namespace lavrix;
using lavrix::test::ContextoFalso;
using lavrix::test::PastaTest;

namespace {

const QString kPastaAbadocumentosarquivados = QStringLiteral("00042-000001");

class DocumentosArquivadosTest : public PastaTest {
protected:
    void SetUp() override
    {
        PastaTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ui_common::setAbreArquivoHook([this](const QString& c) {
            abertos << c;
            return true;
        });
        existente(kPastaAbadocumentosarquivados);
        ctx = std::make_unique<ContextoFalso>(*pastas);
        aba = std::make_unique<folders::AbaDocumentosArquivados>(*ctx);
        ctx->carrega("Documentos Arquiv.");
    }
    void TearDown() override
    {
        aba.reset();
        ctx.reset();
        ui_common::setAbreArquivoHook(nullptr);
        PastaTest::TearDown();
    }
    void novo(const char* descricao, const QString& caminho = {})
    {
        aba->btnInserirClick();
        aba->documentos().setValue("Descricao", QString::fromUtf8(descricao));
        if (!caminho.isEmpty()) aba->documentos().setValue("path", caminho);
        aba->btnGravarClick();
    }

    QStringList abertos;
    std::unique_ptr<ContextoFalso> ctx;
    std::unique_ptr<folders::AbaDocumentosArquivados> aba;
};

TEST_P(DocumentosArquivadosTest, ADescriptionOfAnotherClientsDocumentIsRefused)
{
    db().exec("INSERT INTO Rirod_Documentos (Descricao, Cliente, Pasta) VALUES ('Procuração', 'OUTRO', 'X-1'), "
              "('Contrato', NULL, 'X-2')");
    novo("procuração");
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records().first().text, " A Descrição do Documento procuração já existe no banco de dados.");
    EXPECT_TRUE(aba->documentos().isEditing());
    aba->btnCancelarClick();
    // A document without a client does not count; the stored row takes the
    // folder and its client.
    novo("Contrato");
    EXPECT_FALSE(aba->documentos().isEditing());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Documentos WHERE Pasta = :p AND Cliente = 'CLI' AND Descricao = 'Contrato'",
                    {{"p", kPastaAbadocumentosarquivados}}),
              1);
    // Saving it again under its own client is no duplicate.
    aba->documentos().edit();
    aba->documentos().setValue("Volume", 2);
    aba->btnGravarClick();
    EXPECT_EQ(scalar("SELECT Volume FROM Rirod_Documentos WHERE Pasta = :p", {{"p", kPastaAbadocumentosarquivados}}).toInt(), 2);
}

TEST_P(DocumentosArquivadosTest, ThePathDialogAndTheSafeOpener)
{
    QTemporaryDir tmp;
    const auto arquivo = [&](const char* nome, const QByteArray& conteudo) {
        QFile f(tmp.filePath(QString::fromLatin1(nome)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        return f.fileName();
    };
    const QString pdf = arquivo("peticao.pdf", "%PDF-1.4\n");
    const QString lancador = arquivo("peticao.desktop", "[Desktop Entry]\nType=Application\nExec=sh\n");
    novo("Petição", pdf);
    // A cancelled dialog keeps the path.
    prompts.answerFile(QString());
    aba->btnCaminhoClick();
    EXPECT_EQ(aba->documentos().value("path").toString(), pdf);
    EXPECT_FALSE(aba->documentos().isEditing());
    aba->btnAbrirDocumentoClick();
    EXPECT_EQ(abertos, QStringList{pdf});
    // A launcher is never opened.
    prompts.answerFile(lancador);
    aba->btnCaminhoClick();
    aba->btnGravarClick();
    aba->btnAbrirDocumentoClick();
    EXPECT_EQ(abertos, QStringList{pdf});
    ASSERT_FALSE(prompts.records().isEmpty());
    EXPECT_EQ(prompts.records().last().text, "Acesso negado");
    // The movement documents open the same way.
    db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('M1', 'Sentença')");
    db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, CodMov, Documento) VALUES (:p, 'M1', :d), (:p, 'SEM', NULL)",
              {{"p", kPastaAbadocumentosarquivados}, {"d", pdf}});
    ctx->carrega("Documentos Arquiv.");
    ASSERT_EQ(aba->documentosMovimentacao().recordCount(), 1);
    EXPECT_EQ(aba->documentosMovimentacao().value("Movimentacao").toString(), "Sentença");
    aba->btnAbrirDocumentoMovClick();
    EXPECT_EQ(abertos, (QStringList{pdf, pdf}));
}

TEST_P(DocumentosArquivadosTest, DocumentsAndBudgetGoWithTheFolder)
{
    db().exec("INSERT INTO Rirod_Documentos (Descricao, Pasta) VALUES ('A', :p), ('B', 'OUTRA-1')", {{"p", kPastaAbadocumentosarquivados}});
    db().exec("INSERT INTO Rirod_Pastas_Budget (PB_Codigo_Comp, PB_horas) VALUES (:p, '10:00'), ('OUTRA-1', '01:00')",
              {{"p", kPastaAbadocumentosarquivados}});
    folders::RegistraExclusaoDocumentosBudget();
    {
        db::Transaction t(db());
        folders::ApagaDependentesPasta(db(), kPastaAbadocumentosarquivados, 1);
        t.commit();
    }
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Documentos"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Pastas_Budget"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Pastas_Budget WHERE PB_Codigo_Comp = :p", {{"p", kPastaAbadocumentosarquivados}}), 0);
}

LAVRIX_INSTANTIATE_DB_TEST(DocumentosArquivadosTest);

} // namespace
