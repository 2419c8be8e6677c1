// Labels through the program as apps/lavrix assembles it: from the client
// registry's "Etiqueta" the user keeps a layout of the listed clients and
// previews it; from "Relatórios" › "B Etiqueta Financeira" the clients and
// suppliers of the matching records reach the same screen, whose kept
// layout prints them.
#include "jornada.h"

#include "registries/screens/tform_cliente.h"
#include "reports/screens/tfrmetiquetapadrao.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QLabel>
#include <QListWidget>
#include <QTableView>
#include <QTimer>

namespace lavrix::test {
namespace {

// The tests work blocking modal screens from within. A handler registered through modals.on must
// be in place before the click or command that opens its screen, because that call returns only
// once the screen has closed. Handlers leave what they saw in locals such as viu and titulo, and
// the test body checks these afterwards. The fixture's helper does the same for the report runner,
// which opens one level deeper, by polling with a timer while the preview click is blocked.
class Labels : public Journey {
protected:
    // Runs `step` while a timer answers the report runner; its title.
    QString comOExecutor(const std::function<void()>& step)
    {
        // Stays empty when the runner never appears, so a caller comparing it with "Etiqueta" also
        // proves that the preview got that far.
        QString titulo;
        QTimer runner;
        runner.setInterval(10);
        QObject::connect(&runner, &QTimer::timeout, [&] {
            QWidget* r = QApplication::activeModalWidget();
            if (!r || r->objectName() != QLatin1String("Frm_ExecutaRelatorio")) return;
            titulo = r->findChild<QLabel*>(QStringLiteral("lbl_nome_relatorio"))->text().trimmed();
            static_cast<QDialog*>(r)->reject();
        });
        // Started before the step: the step blocks in the runner's own event loop, and only a
        // timer already running can fire there and reject the dialog.
        runner.start();
        step();
        runner.stop();
        return titulo;
    }
};

TEST_P(Labels, TheClientRegistryKeepsALayoutAndPrintsIt)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF, Cidade, Endereco) VALUES "
              "('C1', 'Construtora Alfa', 'Alfa SA', 'C', 'Recife', 'Rua Um')");
    runCommand(QStringLiteral("Cli1"));
    auto* w = screen<registries::TForm_cliente>();
    ASSERT_TRUE(w);
    w->abreCliente(QStringLiteral("C1"), registries::ModoClientes);
    ASSERT_FALSE(w->Tcliente->isEmpty());
    bool viu = false;
    QString titulo;
    modals.on(QStringLiteral("TFrmEtiquetaPadrao"), [&](QWidget* m) {
        viu = true;
        auto* t = static_cast<reports::TFrmEtiquetaPadrao*>(m);
        EXPECT_EQ(t->windowTitle(), QString::fromUtf8("Configurações da etiqueta de Clientes"));
        EXPECT_FALSE(t->RdgTipo->isVisibleTo(t));
        // The one client seeded above gives the one row.
        EXPECT_EQ(t->GridLista->model()->rowCount(), 1);
        // An ASSERT that fails in here leaves only this handler; the test body goes on to its own
        // checks.
        ASSERT_TRUE(click(t, "BtInserir"));
        type(t, "EdtCodigo", "MALA");
        type(t, "EdtDescricao", "Mala direta");
        prompts.answer(ui::Answer::Yes);
        // Fields are ticked by their text, so the test does not depend on their position in the
        // list.
        for (int i = 0; i < t->cklcampos->count(); ++i)
            if (t->cklcampos->item(i)->text() == QLatin1String("Nome") || t->cklcampos->item(i)->text() == QLatin1String("Cidade"))
                t->cklcampos->item(i)->setCheckState(Qt::Checked);
        ASSERT_TRUE(click(t, "BtGravar"));
        // The preview runs after the save, and rejecting the runner brings control back to the
        // label screen, which BtOK then closes.
        titulo = comOExecutor([&] { EXPECT_TRUE(click(t, "BtPreview")); });
        EXPECT_TRUE(click(t, "BtOK"));
    });
    ASSERT_TRUE(click(w, "BtEtiqueta"));
    // Without this flag, a screen that never opened would skip the handler's checks without a
    // sign.
    EXPECT_TRUE(viu);
    EXPECT_EQ(titulo, QStringLiteral("Etiqueta"));
    // The ticked fields are kept in one column, each followed by a slash, the last one too.
    EXPECT_EQ(scalar("SELECT Campos FROM Rirod_Etiqueta WHERE Tabela = 'Clientes' AND Codigo = 'MALA'").toString(),
              QStringLiteral("Nome/Cidade/"));
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(",").toStdString();
}

TEST_P(Labels, TheFinancialLabelsPrintTheClientsOfTheMatchingRecords)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo, Custo) VALUES ('HON.1', 'Honorários', 'R', 'F')");
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF, Cidade) VALUES ('C1', 'Alfa', 'Alfa SA', 'C', 'Recife'), "
              "('C2', 'Beta', 'Beta SA', 'C', 'Natal')");
    // Both records belong to C1 and fall on 10/03/2026, inside the period typed below; C2 is a
    // client with no record at all.
    db().exec("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Status, Valor, Valor_Or, Valor_pg, Centro, Moeda, "
              "Dt_Vencim, Dt_aceite) VALUES ('FAT', '1', 'C1', 'R', 'HON.1', 0, 100, 100, 0, 'S1', 'R$', :d, :d), "
              "('FAT', '2', 'C1', 'R', 'HON.1', 0, 50, 50, 0, 'S1', 'R$', :d, :d)",
              {{"d", QDate(2026, 3, 10).startOfDay()}});
    // The layout is written straight to the table, with Campos in the same slash-ended form that
    // the screen saves in the test above.
    db().exec("INSERT INTO Rirod_Etiqueta (Codigo, Tabela, Descricao, colunas, Campos, AltM, LarM, TopM, BotM, LeftM, RightM, "
              "layout_etiqueta) VALUES ('E1', 'Clientes', 'Endereço', 2, 'Nome/Cidade/', 30, 90, 10, 10, 5, 5, '<Nome>')");
    bool viu = false;
    QString titulo;
    modals.on(QStringLiteral("TRel_CPR"), [&](QWidget* m) {
        type(m, "DataI", "01032026");
        type(m, "DataF", "31032026");
        // The label screen opens inside this handler: answered by a timer of its own.
        QTimer etiquetas;
        etiquetas.setInterval(10);
        QObject::connect(&etiquetas, &QTimer::timeout, [&] {
            // The cast gives null while the filter screen or the report runner is the active
            // modal, so those ticks do nothing.
            auto* t = qobject_cast<reports::TFrmEtiquetaPadrao*>(QApplication::activeModalWidget());
            if (!t || viu) return;
            // Set before the steps run, so that later ticks finding the label screen still open
            // return at once.
            viu = true;
            EXPECT_FALSE(t->RdgTipo->isVisibleTo(t));
            // C1 once, for its two records; C2 has none.
            EXPECT_EQ(t->GridLista->model()->rowCount(), 1);
            // The stored layout's text is already showing, though the test has selected nothing.
            EXPECT_EQ(t->rchtexto->toPlainText(), QStringLiteral("<Nome>"));
            titulo = comOExecutor([&] { EXPECT_TRUE(click(t, "BtPreview")); });
            // Holds even though the runner was rejected in the preview.
            EXPECT_TRUE(t->impressas());
            EXPECT_TRUE(click(t, "BtOK"));
        });
        etiquetas.start();
        // Blocks until the timer above has closed the label screen.
        EXPECT_TRUE(click(m, "BitBtn4"));
        etiquetas.stop();
        EXPECT_TRUE(click(m, "BitBtn2"));
        // The screen may still be open after the button; rejecting it lets the menu command below
        // return.
        if (m->isVisible()) static_cast<QDialog*>(m)->reject();
    });
    runCommand(QStringLiteral("BEtiquetaFinanceira1"));
    EXPECT_TRUE(viu);
    EXPECT_EQ(titulo, QStringLiteral("Etiqueta"));
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(",").toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(Labels);

} // namespace
} // namespace lavrix::test
