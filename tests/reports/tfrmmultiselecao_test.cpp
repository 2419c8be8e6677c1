// The check-list dialog opened by name the way the callers open it: the rows
// offered by table and selection, the checks, OK and Cancel.
#include "reports/registerreports.h"
#include "reports/screens/tfrmmultiselecao.h"
#include "support/screentest.h"
#include "ui_common/screenregistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QTimer>
#include <functional>

namespace lavrix::test {
namespace {

using reports::TfrmMultiSelecao;

class MultiSelecaoTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        reports::registerReports();
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status) VALUES ('A1', 'Carla', 'Ativo'), "
                  "('A2', 'Bruno', 'Inativo'), ('A3', 'Ana', 'Ativo')");
    }
    void TearDown() override
    {
        ui_common::unregisterScreen(QStringLiteral("TfrmMultiSelecao"));
        ScreenTest::TearDown();
    }

    struct Visto {
        QStringList linhas;
        QStringList marcadas;
        QString titulo;
    };

    // Opens the dialog over the table with the list; acao drives the open
    // dialog (it must close it). What the dialog showed on opening.
    Visto abre(const QString& tabela, const QString& chave, const QString& exibido, QStringList& lista,
               const std::function<void(TfrmMultiSelecao*)>& acao, const db::SqlCondition& cond = {},
               const ui_common::ApresentacaoMultiSelecao& ap = {})
    {
        Visto v;
        bool aberto = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<TfrmMultiSelecao*>(QApplication::activeModalWidget());
            if (!d) return;
            aberto = true;
            v.titulo = d->windowTitle();
            for (int i = 0; i < d->clbDescricao->count(); ++i) {
                v.linhas << d->clbDescricao->item(i)->text();
                if (d->clbDescricao->item(i)->checkState() == Qt::Checked) v.marcadas << d->clbDescricao->item(i)->text();
            }
            acao(d);
        });
        EXPECT_TRUE(ui_common::abreMultiSelecao(nullptr, tabela, chave, exibido, cond, lista, ap));
        EXPECT_TRUE(aberto);
        return v;
    }
    static void marca(TfrmMultiSelecao* d, int linha)
    {
        d->clbDescricao->item(linha)->setCheckState(Qt::Checked);
    }
    void ok(TfrmMultiSelecao* d) { ASSERT_TRUE(click(d, "BitBtn1")); }
};

TEST_P(MultiSelecaoTest, RowsOfferedByTableAndSelection)
{
    db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao, SomentePastas) VALUES ('M1', 'Audiência', 0), ('M2', 'Baixa', 1)");
    db().exec("INSERT INTO Rirod_Contratos (Numero, Descricao) VALUES (12, 'Contencioso'), (7, 'Consultivo')");
    struct Caso {
        const char* tabela;
        const char* chave;
        const char* exibido;
        QStringList selecao;
        ui_common::ApresentacaoMultiSelecao ap;
        QStringList linhas, marcadas;
    };
    const Caso casos[] = {
        // Spelled so, without a selection: the active lawyers only.
        {"rirod_advogado", "Codigo", "Nome", {}, {}, {"Ana", "Carla"}, {}},
        {"Rirod_Advogado", "Codigo", "Nome", {}, {}, {"Ana", "Bruno", "Carla"}, {}},
        // With a selection every lawyer, the selected checked, by description.
        {"rirod_advogado", "Codigo", "Nome", {"A2", "ZZ"}, {}, {"Ana", "Bruno", "Carla"}, {"Bruno"}},
        // A selection whose first entry is empty is no selection.
        {"rirod_advogado", "Codigo", "Nome", {"", "A2"}, {}, {"Ana", "Carla"}, {}},
        {"Rirod_CodMov", "codigo", "Descricao", {}, {QString(), false, true}, {"Audiência"}, {}},
        {"Rirod_CodMov", "codigo", "Descricao", {"M2"}, {QString(), false, true}, {"Audiência", "Baixa"}, {"Baixa"}},
        {"Rirod_CodMov", "codigo", "Descricao", {}, {}, {"Audiência", "Baixa"}, {}},
        // The key shown with the numeric contracts: ordered by the line's text.
        {"Rirod_Contratos", "Numero", "Descricao", {"7"}, {QStringLiteral("Contratos"), true}, {"12 - Contencioso", "7 - Consultivo"}, {"7 - Consultivo"}},
    };
    for (const Caso& c : casos) {
        QStringList lista = c.selecao;
        const Visto v = abre(QString::fromLatin1(c.tabela), QString::fromLatin1(c.chave), QString::fromLatin1(c.exibido),
                             lista, [](TfrmMultiSelecao* d) { d->reject(); }, {}, c.ap);
        EXPECT_EQ(v.linhas, c.linhas) << c.tabela;
        EXPECT_EQ(v.marcadas, c.marcadas) << c.tabela;
        EXPECT_EQ(lista, c.selecao) << "cancel keeps the list";
        if (!c.ap.titulo.isEmpty()) EXPECT_EQ(v.titulo, c.ap.titulo);
    }
}

TEST_P(MultiSelecaoTest, CallersConditionBindsOverAliasA)
{
    QStringList lista;
    const Visto v = abre(QStringLiteral("Rirod_Advogado"), QStringLiteral("Codigo"), QStringLiteral("Nome"), lista,
                         [](TfrmMultiSelecao* d) { d->reject(); }, db::SqlCondition::equals(QStringLiteral("A.Status"), QStringLiteral("Inativo")));
    EXPECT_EQ(v.linhas, QStringList{"Bruno"});
    // Anything but plain names never reaches SQL.
    EXPECT_THROW(abre(QStringLiteral("Rirod_Advogado; DELETE FROM Rirod_Advogado"), QStringLiteral("Codigo"),
                      QStringLiteral("Nome"), lista, [](TfrmMultiSelecao*) {}),
                 std::invalid_argument);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Advogado").toInt(), 3);
}

TEST_P(MultiSelecaoTest, OkReturnsTheCheckedKeysInListOrder)
{
    // Nothing checked: the list is emptied.
    QStringList lista{"A1"};
    abre(QStringLiteral("Rirod_Advogado"), QStringLiteral("Codigo"), QStringLiteral("Nome"), lista, [&](TfrmMultiSelecao* d) {
        d->clbDescricao->item(2)->setCheckState(Qt::Unchecked); // Carla
        ok(d);
    });
    EXPECT_TRUE(lista.isEmpty());

    // Checked rows come back in the list's order (by name), not by click.
    abre(QStringLiteral("Rirod_Advogado"), QStringLiteral("Codigo"), QStringLiteral("Nome"), lista, [&](TfrmMultiSelecao* d) {
        marca(d, 2);
        marca(d, 0);
        ok(d);
    });
    EXPECT_EQ(lista, (QStringList{"A3", "A1"}));

    // A selected code deleted meanwhile drops out.
    db().exec("DELETE FROM Rirod_Advogado WHERE Codigo = 'A3'");
    abre(QStringLiteral("Rirod_Advogado"), QStringLiteral("Codigo"), QStringLiteral("Nome"), lista, [&](TfrmMultiSelecao* d) { ok(d); });
    EXPECT_EQ(lista, QStringList{"A1"});

    // Closing the window keeps the list.
    abre(QStringLiteral("Rirod_Advogado"), QStringLiteral("Codigo"), QStringLiteral("Nome"), lista, [&](TfrmMultiSelecao* d) {
        marca(d, 0);
        d->close();
    });
    EXPECT_EQ(lista, QStringList{"A1"});
}

TEST_P(MultiSelecaoTest, MarkAllAndTheSelectedRowsCheck)
{
    QStringList lista{"A1"};
    abre(QStringLiteral("Rirod_Advogado"), QStringLiteral("Codigo"), QStringLiteral("Nome"), lista, [&](TfrmMultiSelecao* d) {
        EXPECT_TRUE(d->chbMarcaTodos->font().bold());
        EXPECT_EQ(d->chbMarcaTodos->text(), "Marcar todos");
        EXPECT_FALSE(d->chbMarcaTodos->isChecked());
        ASSERT_TRUE(click(d, "chbMarcaTodos"));
        ASSERT_TRUE(click(d, "chbMarcaTodos"));
        // Off again: none checked, the one checked on opening included.
        for (int i = 0; i < d->clbDescricao->count(); ++i) EXPECT_EQ(d->clbDescricao->item(i)->checkState(), Qt::Unchecked);
        // A row's check goes to every selected row.
        d->clbDescricao->item(0)->setSelected(true);
        d->clbDescricao->item(2)->setSelected(true);
        marca(d, 2);
        EXPECT_EQ(d->clbDescricao->item(0)->checkState(), Qt::Checked);
        EXPECT_EQ(d->clbDescricao->item(1)->checkState(), Qt::Unchecked);
        ok(d);
    });
    EXPECT_EQ(lista, (QStringList{"A3", "A1"}));
}

TEST_P(MultiSelecaoTest, SixThousandCodesCheckedAndReturned)
{
    db().exec("CREATE TABLE Teste_Multi (Codigo INTEGER NOT NULL PRIMARY KEY, Nome VARCHAR(20))");
    db().exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 6000) "
              "INSERT INTO Teste_Multi (Codigo, Nome) SELECT i, 'N' || " + db().dialect().toText("10000 + i") + " FROM n");
    QStringList lista;
    abre(QStringLiteral("Teste_Multi"), QStringLiteral("Codigo"), QStringLiteral("Nome"), lista, [&](TfrmMultiSelecao* d) {
        ASSERT_TRUE(click(d, "chbMarcaTodos"));
        ok(d);
    });
    ASSERT_EQ(lista.size(), 6000);
    EXPECT_EQ(lista.first(), "1");
    EXPECT_EQ(lista.last(), "6000");
    // Handed in again, every one comes checked.
    const Visto v = abre(QStringLiteral("Teste_Multi"), QStringLiteral("Codigo"), QStringLiteral("Nome"), lista,
                         [&](TfrmMultiSelecao* d) { ok(d); });
    EXPECT_EQ(v.marcadas.size(), 6000);
    EXPECT_EQ(lista.size(), 6000);
}

LAVRIX_INSTANTIATE_DB_TEST(MultiSelecaoTest);

} // namespace
} // namespace lavrix::test
