// The quick folder entry from the menu: a consultive folder is picked by its
// number and one movement is recorded with its time sheet and its document
// (stored as version 1 of the movement's document) in one save.
#include "jornada.h"

#include "core/datamodule/tdatam_ger.h"
#include "folders_quick/quick_entry/tfrm_pasta_lan_simples.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>

namespace lavrix::test {
namespace {

class QuickFolderEntry : public Journey {};

TEST_P(QuickFolderEntry, AMovementAndItsTimeSheetAreRecordedFromTheMenu)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF, Status) VALUES ('C1', 'Cliente Um', 'Cliente Um SA', 'C', 'Ativo')");
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Setor, Status) VALUES ('ADV', 'Ana', '01', 'Ativo')");
    db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao, Status, MostraCli) VALUES ('REU', 'Reunião', 'Ativo', 1)");
    db().exec("INSERT INTO Rirod_Codigo (Codigo, Descricao, Ativo) VALUES ('CONS', 'Consulta', 1)");
    db().exec("INSERT INTO Rirod_Unidade (Codigo, Descricao, inativo) VALUES ('U1', 'Matriz', 0)");
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Status, Setor, Descricao, Unidade, IDForm) "
              "VALUES ('C1-0001', 'C1', '0001', 'C1', 'Ativa', '01', 'Parecer', 'U1', 3)");

    runCommand(QStringLiteral("N14ControledePastasAtalho1"));
    auto* w = screen<folders_quick::TFrm_Pasta_Lan_Simples>();
    ASSERT_TRUE(w);
    ASSERT_TRUE(click(w, "Btn_Selecionar_Pasta"));
    find<QComboBox>(w, "Cb_Consulta")->setCurrentIndex(1);
    w->Cb_ConsultaClick();
    type(w, "Edt_Pasta", "C1-0001");
    ASSERT_TRUE(click(w, "SB_Consulta"));
    ASSERT_EQ(w->pastaAtual(), "C1-0001");

    const auto escolhe = [&](const char* nome, const char* codigo) {
        auto* c = find<QComboBox>(w, QString::fromLatin1(nome));
        c->setCurrentIndex(c->findData(QString::fromLatin1(codigo)));
    };
    escolhe("DBLookAdvogado", "ADV");
    escolhe("DBLookTipoMov", "REU");
    escolhe("DBLookTipoServico", "CONS");
    find<QLineEdit>(w, "Msk_Horas")->setText("00:45");
    find<QLineEdit>(w, "Msk_Hora_Cob")->setText("00:45");
    // The movement's document goes into the store.
    db().exec("UPDATE Rirod_Default_ SET GED_usar = 2, GED_prefixo = 'GED', GED_PathVault = :v", {{"v", dir.filePath("cofre")}});
    core::datamGer().RefreshSistema();
    const QString anexo = dir.filePath("ata.pdf");
    {
        QFile f(anexo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF ata");
    }
    find<QLineEdit>(w, "Edt_GED")->setText(anexo);
    modals.on(QStringLiteral("TFrm_NFSe_Mensagem"), [](QWidget*) {}, true); // the store's wait window
    ASSERT_TRUE(click(w, "Btn_Salvar"));

    const int ident = scalar("SELECT MAX(Ident) FROM Rirod_ProcMov WHERE Codigo_Comp = 'C1-0001' AND CodMov = 'REU'").toInt();
    ASSERT_GT(ident, 0) << prompts.lastText().toStdString();
    EXPECT_EQ(scalar("SELECT MCliente FROM Rirod_ProcMov WHERE Ident = :i", {{"i", ident}}).toInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_FichaT WHERE Mov = :i AND Cliente = 'C1' AND TempoSimplificado = '00:45'",
                     {{"i", ident}}).toInt(), 1)
        << prompts.lastText().toStdString();
    EXPECT_EQ(prompts.lastText(), "Registros gravados com sucesso!\nNúmero da pasta:C1-0001");
    db::Query q = db().select("SELECT Descricao, Nome, Arq_Status, Arq_Versao, Link FROM Rirod_Ged_Main "
                              "WHERE Tabela_OR = 'Pastas' AND Codigo_OR = 'C1-0001' AND Id_OR = :i",
                              {{"i", ident}});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("Descricao"), "GED - ata.pdf");
    EXPECT_EQ(q.text("Nome"), "ata.pdf");
    EXPECT_EQ(q.text("Arq_Status"), "Guardado");
    EXPECT_EQ(q.toInt("Arq_Versao"), 1);
    QFile guardado(q.text("Link"));
    ASSERT_TRUE(guardado.open(QIODevice::ReadOnly)) << q.text("Link").toStdString();
    EXPECT_EQ(guardado.readAll(), QByteArray("%PDF ata"));
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

} // namespace

LAVRIX_INSTANTIATE_DB_TEST(QuickFolderEntry);

} // namespace lavrix::test
