// The universal picker driven as a user drives it: what its entry points
// hand back on OK and Cancel, the marking of several rows, the validators,
// the one-pick-at-a-time rule, the client-contact picker and the operations
// the screens reach through Seletores.
#include "core/serviceregistry.h"
#include "platform/dataset/recordset.h"
#include "platform/db/schema.h"
#include "shell/onmodal.h"
#include "support/screentest.h"
#include "ui_common/grids/grid.h"
#include "ui_common/pickers/resultadoseletor.h"
#include "ui_common/pickers/seletoresentrcad.h"
#include "ui_common/pickers/tform_entrada_contato_cliente.h"
#include "ui_common/pickers/tform_entrcad.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeView>

using namespace lavrix;
using namespace lavrix::ui_common;
using lavrix::test::OnModal;

namespace {

using Acao = std::function<void(TForm_entrcad*)>;

// The grid column bound to a field (engines may fold the field's case).
int coluna(TForm_entrcad* d, const QString& campo)
{
    for (int i = 0; i < d->cxGridEntrada->columnCount(); ++i)
        if (d->cxGridEntrada->column(i).field.compare(campo, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// The keys the grid shows, in its order.
QStringList mostradas(TForm_entrcad* d, const QString& campo = QStringLiteral("Codigo"))
{
    QStringList out;
    GridModel* gm = d->cxGridEntrada->gridModel();
    for (int r = 0; r < gm->rowCount(); ++r) out << gm->index(r, coluna(d, campo)).data().toString().trimmed();
    return out;
}

QModelIndex linha(TForm_entrcad* d, const QString& chave, int col)
{
    GridModel* gm = d->cxGridEntrada->gridModel();
    for (int r = 0; r < gm->rowCount(); ++r)
        if (gm->index(r, coluna(d, QStringLiteral("Codigo"))).data().toString().trimmed() == chave) return gm->index(r, col);
    ADD_FAILURE() << "no row " << chave.toStdString();
    return {};
}

void foca(TForm_entrcad* d, const QString& chave) { d->cxGridEntrada->setCurrent(linha(d, chave, 0)); }

// Ticks or unticks a row's check box, as a click on it does.
void marca(TForm_entrcad* d, const QString& chave, bool on = true)
{
    ASSERT_FALSE(d->ColunasCheck.isEmpty());
    d->cxGridEntrada->gridModel()->setData(linha(d, chave, d->ColunasCheck.first()), on ? Qt::Checked : Qt::Unchecked,
                                           Qt::CheckStateRole);
}

QStringList marcadas(TForm_entrcad* d)
{
    QStringList out;
    for (const QVariant& v : d->chavesMarcadas()) out << v.toString();
    return out;
}

void procura(TForm_entrcad* d, const QString& codigo)
{
    d->Edit1->setText(codigo);
    d->SpeedButton9->click();
}

void ok(TForm_entrcad* d) { d->BitBtn1->click(); }
void cancela(TForm_entrcad* d) { d->BitBtn2->click(); }

class EntrcadTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // A column of the contract registry, which has not landed yet.
        db::schema::runStructureText(db(), QStringLiteral("ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS tipo VARCHAR(10);\n"));
        db().execBatch(QStringLiteral(
            "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF, Ing) VALUES "
            "('C1', 'Ana Souza', 'Acme Ltda', 'Ativo', 'C', 0), ('C2', 'Bruno Lima', 'Beta', 'Ativo', 'C', 0), "
            "('52998224725', 'Carla', 'Carla ME', 'Ativo', 'C', 0), ('EXT1', '', 'Foreign Inc', 'Ativo', 'C', 1), "
            "('F1', 'Fornecedor', 'Xis', 'Ativo', 'F', 0);"
            "INSERT INTO Rirod_Tribunais (Codigo, Descricao) VALUES ('G.', 'Grupo'), ('T1', 'Tribunal 1'), "
            "('T2', 'Tribunal 2'), ('T3', 'Tribunal 3');"
            "INSERT INTO Rirod_Classificacao_Pasta (DESCRICAO, INATIVO) VALUES ('Alta', 0), ('Baixa', 0);"
            "INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Descricao, Status) VALUES "
            "('0001/2024', '0001', '2024', 'C1', '', 'Ativa');"
            "INSERT INTO Rirod_ProjetoConta (Cliente, Codigo, Descricao, Ativo) VALUES ('C1', '01', 'Conta um', 'S');"
            "INSERT INTO Rirod_Contato_Cli (Cliente, Nome, Status) VALUES ('C1', 'Paulo', 0), ('C1', 'Rita', 0);"));
    }
    void TearDown() override
    {
        core::installService<Seletores>(nullptr);
        ScreenTest::TearDown();
    }
    // Runs a call with an action on the window it opens.
    QString escolhe(const std::function<QString()>& chamada, const Acao& acao)
    {
        OnModal<TForm_entrcad> m([&acao](TForm_entrcad* d) {
            acao(d);
            if (d->isVisible()) {
                ADD_FAILURE() << "the window stayed open";
                d->reject();
            }
        });
        const QString r = chamada();
        EXPECT_EQ(m.seen(), 1) << "the window opened once";
        return r;
    }
};

TEST(ResultadoSeletorTest, KeysJoinAndSplitBack)
{
    struct Caso {
        QVariantList chaves;
        const char* texto;
    };
    const Caso casos[] = {
        {{3, 7, 12}, "3,7,12"},
        {{QStringLiteral("001"), QStringLiteral("007")}, "'001','007'"},
        {{QStringLiteral("O'Neil"), QStringLiteral("a,b")}, "'O''Neil','a,b'"},
        {{12.0}, "12"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(JuntaChaves(c.chaves), QString::fromUtf8(c.texto));
        QStringList esperadas;
        for (const QVariant& v : c.chaves) esperadas << (v.typeId() == QMetaType::Double ? QStringLiteral("12") : v.toString());
        EXPECT_EQ(SeparaChaves(QString::fromUtf8(c.texto)), esperadas);
    }
    EXPECT_EQ(SeparaChaves(QStringLiteral("T1, T2,,")), (QStringList{"T1", "T2"}));
    const CodigoNome cn = SeparaCodigoNome(QStringLiteral("C1") + kSeparadorCodigoNome + QStringLiteral("Ana"));
    EXPECT_EQ(cn.codigo, "C1");
    EXPECT_EQ(cn.nome, "Ana");
    EXPECT_EQ(SeparaCodigoNome(QStringLiteral("C1")).codigo, "C1");
    QString cliente, conta;
    EXPECT_TRUE(SeparaClienteConta(QStringLiteral("C1;01;x"), cliente, conta));
    EXPECT_EQ(cliente, "C1");
    EXPECT_EQ(conta, "01;x");
    EXPECT_FALSE(SeparaClienteConta(QStringLiteral("01"), cliente, conta));
    for (const auto& [codigo, grupo] : {std::pair{"01.", true}, {"01.1", false}, {"", false}})
        EXPECT_EQ(EhCodigoGrupo(QString::fromUtf8(codigo)), grupo) << codigo;
}

TEST_P(EntrcadTest, CancelGivesTheInitialValueOrNothing)
{
    struct Caso {
        const char* nome;
        std::function<QString(TForm_entrcad&)> chamada;
        const char* esperado;
    };
    const std::vector<Caso> casos = {
        {"clients", [](TForm_entrcad& f) { return f.Iniciacli(QStringLiteral("C2")); }, "C2"},
        {"clients with name", [](TForm_entrcad& f) { return f.PesquisaCliente(QStringLiteral("C2")); }, "C2"},
        {"suppliers", [](TForm_entrcad& f) { return f.Iniciafor(QStringLiteral("F1")); }, "F1"},
        {"code table", [](TForm_entrcad& f) { return f.IniciaTribunais(QStringLiteral("T2"), true); }, "T2"},
        {"contracts", [](TForm_entrcad& f) { return f.IniciaContrato(QStringLiteral("C1"), QStringLiteral("K9")); }, "K9"},
        {"folders clear", [](TForm_entrcad& f) { return f.IniciaPasta(QStringLiteral("C1")); }, ""},
        {"accounts clear", [](TForm_entrcad& f) { return f.IniciaCon(QStringLiteral("C1")); }, ""},
        {"given clients clear", [](TForm_entrcad& f) { return f.IniciaCliAtivosPRConta(QStringLiteral("'C1','C2'")); }, ""},
    };
    TForm_entrcad f;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new search before Cancel changes nothing.
        const QString r = escolhe([&] { return c.chamada(f); }, [](TForm_entrcad* d) {
            if (d->SpeedButton9->isVisible()) procura(d, QString());
            if (!mostradas(d).isEmpty()) foca(d, mostradas(d).constLast());
            cancela(d);
        });
        EXPECT_EQ(r, QString::fromUtf8(c.esperado));
    }
    // The accounts of any client: both outputs untouched.
    QString cliente = QStringLiteral("C9"), conta = QStringLiteral("77");
    OnModal<TForm_entrcad> m([](TForm_entrcad* d) { cancela(d); });
    EXPECT_FALSE(f.IniciaConSemCli(QString(), cliente, QStringLiteral("="), false, conta));
    EXPECT_EQ(cliente + conta, "C977");
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.texts().join(QLatin1Char('|')).toStdString();
}

TEST_P(EntrcadTest, OkGivesKeyNameAndSplitAccounts)
{
    TForm_entrcad f;
    const QString pesquisa = escolhe([&] { return f.PesquisaCliente(QString()); }, [](TForm_entrcad* d) {
        foca(d, QStringLiteral("C1"));
        ok(d);
    });
    EXPECT_EQ(pesquisa, QStringLiteral("C1") + kSeparadorCodigoNome + QStringLiteral("Ana Souza"));
    // A list without Nome: the key alone.
    escolhe([&] { return f.IniciaTribunais(QString()); }, [](TForm_entrcad* d) {
        foca(d, QStringLiteral("T3"));
        ok(d);
    });
    EXPECT_EQ(f.CodigoSelecionado, "T3");
    EXPECT_EQ(f.CodigoNomeSelecionado, "T3");

    QString cliente = QStringLiteral("C1"), conta;
    OnModal<TForm_entrcad> m([](TForm_entrcad* d) {
        foca(d, QStringLiteral("C1;01"));
        ok(d);
    });
    EXPECT_TRUE(f.IniciaConSemCli(QString(), cliente, QStringLiteral("="), false, conta));
    EXPECT_EQ(cliente, "C1");
    EXPECT_EQ(conta, "01");
}

TEST_P(EntrcadTest, ColumnHeadersAreWords)
{
    // What the picker shows over the lists' columns.
    TForm_entrcad f;
    const auto cabecalhos = [&](const std::function<QString()>& chamada) {
        QStringList out;
        escolhe(chamada, [&out](TForm_entrcad* d) {
            for (int i = 0; i < d->cxGridEntrada->columnCount(); ++i)
                if (d->cxGridEntrada->column(i).visible) out << d->cxGridEntrada->column(i).caption;
            cancela(d);
        });
        return out;
    };
    EXPECT_EQ(cabecalhos([&] { return f.Iniciacli(QString()); }),
              (QStringList{"Código", "Nome", "Razão Social", "Status", "Estrangeiro"}));
    EXPECT_EQ(cabecalhos([&] { return f.IniciaCon(QStringLiteral("C1")); }),
              (QStringList{"Código", "Descrição"}));
}

TEST_P(EntrcadTest, MarkedNumericKeysBareTextKeysQuoted)
{
    TForm_entrcad f;
    const Acao todos = [](TForm_entrcad* d) {
        d->Sb_MarcaTodos->click();
        ok(d);
    };
    EXPECT_EQ(escolhe([&] { return f.IniciaClacificacaoPasta(QString(), true); }, todos), "1,2");
    // Groups are not offered.
    EXPECT_EQ(escolhe([&] { return f.IniciaTribunais(QString(), true); }, todos), "'T1','T2','T3'");
}

TEST_P(EntrcadTest, MarkingScenarios)
{
    struct Caso {
        const char* nome;
        const char* inicial;
        Acao acoes;
        const char* esperado;
    };
    const std::vector<Caso> casos = {
        {"one initial code is only focused", "T2",
         [](TForm_entrcad* d) {
             EXPECT_TRUE(marcadas(d).isEmpty());
             EXPECT_EQ(d->cxGridEntrada->gridModel()->sourceIndex(d->cxGridEntrada->currentIndex()),
                       d->cxGridEntrada->gridModel()->sourceIndex(linha(d, "T2", 0)));
             cancela(d);
         },
         "T2"},
        {"listed initial codes are marked", "T1,T3",
         [](TForm_entrcad* d) {
             EXPECT_EQ(marcadas(d), (QStringList{"T1", "T3"}));
             ok(d);
         },
         "'T1','T3'"},
        {"marks survive a narrower search", "",
         [](TForm_entrcad* d) {
             marca(d, "T1");
             procura(d, "T3");
             EXPECT_EQ(mostradas(d), QStringList{"T3"});
             marca(d, "T3");
             ok(d);
         },
         "'T1','T3'"},
        {"an unmarked remembered row is forgotten", "",
         [](TForm_entrcad* d) {
             marca(d, "T1");
             marca(d, "T2");
             procura(d, "T1");
             EXPECT_EQ(marcadas(d), QStringList{"T1"});
             marca(d, "T1", false);
             ok(d);
         },
         "'T2'"},
        {"inverting all marked leaves none", "",
         [](TForm_entrcad* d) {
             d->Sb_MarcaTodos->click();
             d->SB_Inverter_Selecao->click();
             EXPECT_TRUE(marcadas(d).isEmpty());
             EXPECT_FALSE(d->BitBtn1->isEnabled());
             cancela(d);
         },
         ""},
        {"Enter on an unmarked row", "",
         [](TForm_entrcad* d) {
             foca(d, "T2");
             QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
             QCoreApplication::sendEvent(d->cxGridEntrada->view(), &enter);
         },
         "'T2'"},
    };
    TForm_entrcad f;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(escolhe([&] { return f.IniciaTribunais(QString::fromUtf8(c.inicial), true); }, c.acoes),
                  QString::fromUtf8(c.esperado));
    }
    // OK with nothing marked on an empty list: the warning, the window stays.
    escolhe([&] { return f.IniciaTribunais(QString(), true); }, [this](TForm_entrcad* d) {
        procura(d, "ZZ");
        d->BitBtn1->setEnabled(true);
        ok(d);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(prompts.lastText(), "Nenhum registro foi selecionado no campo Check !");
        cancela(d);
    });
}

// A broad client search shows its first page and reads the next one as the
// list is scrolled to its end; the pages come in the order shown, so the
// rows seen first stay first, and the last row can be picked.
TEST_P(EntrcadTest, BroadClientSearchArrivesInPagesAsTheListScrolls)
{
    db().exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 450) "
                             "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF, Ing) "
                             "SELECT 'Q' || i, 'Cliente ' || (i % 150), 'Razão ' || (i % 7), 'Ativo', 'C', 0 FROM n"));
    TForm_entrcad f;
    QString ultima;
    const QString r = escolhe([&] { return f.PesquisaCliente(QString()); }, [&ultima](TForm_entrcad* d) {
        QApplication::processEvents();
        ASSERT_EQ(d->Tabela->recordCount(), kLinhasPorPaginaEntrada);
        const QStringList primeiras = mostradas(d);
        ASSERT_EQ(primeiras.size(), kLinhasPorPaginaEntrada);
        QScrollBar* barra = d->cxGridEntrada->view()->verticalScrollBar();
        ASSERT_GT(barra->maximum(), 0);
        barra->setValue(barra->maximum());
        EXPECT_EQ(d->Tabela->recordCount(), 2 * kLinhasPorPaginaEntrada);
        for (int i = 0; i < 5 && d->Tabela->canFetchMore(); ++i) {
            QApplication::processEvents(); // the view lays the new rows out
            barra->setValue(barra->maximum());
        }
        EXPECT_FALSE(d->Tabela->canFetchMore());
        const QStringList todas = mostradas(d);
        EXPECT_EQ(todas.size(), 454); // the fixture's four clients too
        EXPECT_EQ(todas.mid(0, primeiras.size()), primeiras);
        ultima = todas.constLast();
        foca(d, ultima);
        ok(d);
    });
    EXPECT_TRUE(r.startsWith(ultima + kSeparadorCodigoNome)) << r.toStdString();
}

TEST_P(EntrcadTest, ValidatorsCheckTypedCodes)
{
    TForm_entrcad f;
    struct Caso {
        const char* nome;
        std::function<QString()> chamada;
        const char* esperado;
        const char* mensagem; // "" : none
    };
    const std::vector<Caso> casos = {
        {"folder with empty description", [&] { return f.askPasta(QStringLiteral("0001/2024")); }, " ", ""},
        {"missing folder", [&] { return f.askPasta(QStringLiteral("9/9")); }, "", "Pasta \"9/9\" não Cadastrada."},
        {"client with valid CPF", [&] { return f.askcad(QStringLiteral("52998224725")); }, "Carla", ""},
        {"client failing the CPF check", [&] { return f.askcad(QStringLiteral("C1")); }, "", "CPF/CGC Invalido"},
        {"foreign client skips the check", [&] { return f.askcad(QStringLiteral("EXT1")); }, "Foreign Inc", ""},
        {"client not registered", [&] { return f.askcad(QStringLiteral("11144477735")); }, "",
         "Cliente Não cadastrado. Deseja Inclui-lo ?"},
        {"supplier not registered", [&] { return f.askFor(QStringLiteral("11144477735")); }, "", "Fornecedor não Cadastrado."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        prompts.clear();
        if (QString::fromUtf8(c.mensagem).startsWith(QStringLiteral("Cliente Não"))) prompts.answer(ui::Answer::No);
        EXPECT_EQ(c.chamada(), QString::fromUtf8(c.esperado));
        EXPECT_EQ(prompts.lastText(), QString::fromUtf8(c.mensagem));
    }
}

TEST_P(EntrcadTest, OnePickAtATime)
{
    TForm_entrcad f;
    QString dentro;
    escolhe([&] { return f.Iniciacli(QStringLiteral("C1")); }, [&](TForm_entrcad* d) {
        dentro = d->IniciaTribunais(QStringLiteral("T1"));
        EXPECT_TRUE(d->isVisible());
        cancela(d);
    });
    EXPECT_EQ(dentro, "T1");
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records().first().kind, ui::PromptKind::Warning);
    // After the pick the window is free again, in its default state.
    EXPECT_FALSE(f.emUso());
    EXPECT_EQ(f.windowTitle(), "Lista");
    EXPECT_TRUE(f.Estado.CondicaoExtra.isEmpty());
}

TEST_P(EntrcadTest, ContactPickerLeftJoinListsClientWithoutContactsOnce)
{
    TForm_entrada_Contato_Cliente f;
    OnModal<TForm_entrcad> m([](TForm_entrcad* d) {
        auto* c = static_cast<TForm_entrada_Contato_Cliente*>(d);
        EXPECT_FALSE(d->BitBtn1->isEnabled());
        EXPECT_EQ(mostradas(d, QStringLiteral("Nome")).count(QStringLiteral("Bruno Lima")), 0);
        c->rbNao->setChecked(true);
        d->SpeedButton9->click();
        EXPECT_EQ(mostradas(d, QStringLiteral("Nome")).count(QStringLiteral("Bruno Lima")), 1);
        EXPECT_EQ(mostradas(d, QStringLiteral("Nome")).count(QStringLiteral("Ana Souza")), 2);
        d->Sb_MarcaTodos->click();
        ok(d);
    });
    const QString r = f.IniciaCliContato(QString());
    // The contact ids, numeric; the client without contacts adds none.
    const QStringList ids = r.split(QLatin1Char(','));
    EXPECT_EQ(ids.size(), 2);
    for (const QString& id : ids) EXPECT_GT(id.toInt(), 0) << r.toStdString();
}

TEST_P(EntrcadTest, ScreensReachTheEntryPointsThroughSeletores)
{
    instalaSeletores();
    OnModal<TForm_entrcad> m([](TForm_entrcad* d) { cancela(d); });
    EXPECT_EQ(escolheCodigo(QStringLiteral("IniciaTribunais"), QStringLiteral("T1")), "T1");
    EXPECT_EQ(m.seen(), 1);
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_EQ(escolheCodigo(QStringLiteral("IniciaNada"), QStringLiteral("x")), "x");
    EXPECT_EQ(prompts.lastText(), core::notAvailableMessage());
}

} // namespace

LAVRIX_INSTANTIATE_DB_TEST(EntrcadTest);
