#include "platform/dataset/fieldlink.h"
#include "support/scriptedprompts.h"
#include "ui_common/decoracao.h"
#include "platform/text/texthelpers.h"

#include <QApplication>
#include <QDate>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSplitter>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::ui_common;

namespace {

using ::lavrix::text::s;

class SplitterDeTeste : public QSplitter {
public:
    using QSplitter::QSplitter;
    using QSplitter::moveSplitter;
};

} // namespace

// A screen with its own exit handlers, which record what they saw.
class TelaDecorada : public QWidget {
    Q_OBJECT
public:
    TelaDecorada()
    {
        setObjectName("frmDecorada");
        auto* layout = new QVBoxLayout(this);
        auto edit = [this, layout](const char* nome, int tag) {
            auto* e = new QLineEdit(this);
            e->setObjectName(nome);
            if (tag) e->setProperty("tag", tag);
            layout->addWidget(e);
            return e;
        };
        EdtValorFormatado = edit("EdtValorFormatado", TagMoeda);
        EdtValor = edit("EdtValor", TagMoeda);
        EdtData = edit("EdtData", TagData);
        EdtDataMascara = edit("EdtDataMascara", TagData);
        EdtDataMascara->setInputMask("99/99/9999;_");
        EdtQtd = edit("EdtQtd", TagInteiro);
        EdtQtdSemZero = edit("EdtQtdSemZero", TagInteiro);
        EdtUf = edit("EdtUf", TagLetras);
        EdtErro = edit("EdtErro", TagMoeda);
        EdtVencimento = edit("EdtVencimento", TagData);
        EdtLivre = edit("EdtLivre", 0);
        EdtCodigo = edit("EdtCodigo", 0);

        registro = new db::RecordSet(this);
        registro->addField("Vencimento", db::ColumnType::Date);
        registro->open();
        registro->append();
        db::bindEdit(EdtVencimento, registro, "Vencimento");
        ConfiguraComponentes(this);
        conectaSaida(EdtValorFormatado, this, [this] { vistos << "formatado " + EdtValorFormatado->text(); }, FormatoNaSaida::AntesDoTratador);
        conectaSaida(EdtValor, this, [this] { vistos << "digitado " + EdtValor->text(); });
        conectaSaida(EdtQtd, this, [this] { vistos << "qtd " + EdtQtd->text(); });
        conectaSaida(EdtQtdSemZero, this, [this] { vistos << "sem zero " + EdtQtdSemZero->text(); }, FormatoNaSaida::Nenhum);
        conectaSaida(EdtErro, this, [] { throw std::runtime_error("valor recusado"); });
        conectaSaida(EdtVencimento, this,
                     [this] { vistos << "vencimento " + registro->fieldByName("Vencimento").asString(); });
        conectaDataCampo(EdtVencimento, this, [this] { vistos << "settext"; });
        conectaSaida(EdtCodigo, this, [this] { vistos << "codigo " + EdtCodigo->text(); }, FormatoNaSaida::Nenhum);
        conectaEntrada(EdtCodigo, this, [this] { vistos << "entra"; });
        resize(300, 500);
    }

    QLineEdit *EdtValorFormatado, *EdtValor, *EdtData, *EdtDataMascara, *EdtQtd, *EdtQtdSemZero, *EdtUf, *EdtErro,
        *EdtVencimento, *EdtLivre, *EdtCodigo;
    db::RecordSet* registro;
    QStringList vistos;

};

class Decoracao : public ::testing::Test {
protected:
    void SetUp() override
    {
        tela = new TelaDecorada;
        tela->show();
        QApplication::setActiveWindow(tela);
        QCoreApplication::processEvents();
        tela->EdtLivre->setFocus(); // not in a decorated edit to begin with
        tela->vistos.clear();
    }
    void TearDown() override { delete tela; }

    void digita(QLineEdit* e, const QString& texto)
    {
        e->setFocus(Qt::TabFocusReason);
        e->selectAll();
        if (texto.isEmpty()) QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, texto);
    }
    void sai() { tela->EdtLivre->setFocus(Qt::TabFocusReason); }

    test::ScriptedPrompts prompts;
    TelaDecorada* tela = nullptr;
};

TEST_F(Decoracao, MoneyIsFormattedBeforeOrAfterTheScreensHandler)
{
    digita(tela->EdtValorFormatado, "1234,5");
    sai();
    EXPECT_EQ(tela->EdtValorFormatado->text(), "1234,50");
    digita(tela->EdtValor, "7");
    sai();
    EXPECT_EQ(tela->EdtValor->text(), "7,00");
    EXPECT_EQ(tela->vistos, QStringList({"formatado 1234,50", "digitado 7"}));
    EXPECT_TRUE(prompts.records().isEmpty());
}

TEST_F(Decoracao, AnUntaggedEditRunsItsHandlersOnEveryEntryAndExit)
{
    digita(tela->EdtCodigo, "A1");
    sai();
    // Left again without a change: the check runs again.
    tela->EdtCodigo->setFocus(Qt::TabFocusReason);
    sai();
    // The window losing the focus is no exit.
    tela->EdtCodigo->setFocus(Qt::TabFocusReason);
    QFocusEvent perda(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(tela->EdtCodigo, &perda);
    QFocusEvent volta(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(tela->EdtCodigo, &volta);
    EXPECT_EQ(tela->vistos, QStringList({"entra", "codigo A1", "entra", "codigo A1", "entra"}));
}

TEST_F(Decoracao, KeysAreFilteredByTag)
{
    digita(tela->EdtValor, "12a.,b5");
    EXPECT_EQ(tela->EdtValor->text(), "12,5");
    digita(tela->EdtUf, "S1p ");
    QTest::sendKeyEvent(QTest::Click, tela->EdtUf, Qt::Key_unknown, s("ã"), Qt::NoModifier);
    EXPECT_EQ(tela->EdtUf->text(), "Sp");
    digita(tela->EdtQtd, "4x2,");
    EXPECT_EQ(tela->EdtQtd->text(), "42");
    digita(tela->EdtData, "1a/2");
    EXPECT_EQ(tela->EdtData->text(), "1/2");
}

TEST_F(Decoracao, DatesAreCompletedAndBadOnesKeepTheFocus)
{
    const QString mesAno = QDate::currentDate().toString("/MM/yyyy");
    digita(tela->EdtDataMascara, "15");
    EXPECT_EQ(tela->EdtDataMascara->displayText(), "15/__/____");
    sai();
    EXPECT_EQ(tela->EdtDataMascara->text(), "15" + mesAno);

    digita(tela->EdtData, "31/02/2026");
    sai();
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records()[0].kind, ui::PromptKind::Error);
    EXPECT_EQ(prompts.lastText(), s("Data Inválida !"));
    EXPECT_EQ(QApplication::focusWidget(), tela->EdtData);
    EXPECT_EQ(tela->EdtData->text(), "31/02/2026");
}

TEST_F(Decoracao, AnEmptyMaskedDateTypedFromTheMiddleFillsFromItsStart)
{
    tela->EdtDataMascara->setFocus(Qt::TabFocusReason);
    tela->EdtDataMascara->setCursorPosition(4); // clicked in the middle of the blank mask
    QTest::keyClicks(tela->EdtDataMascara, "01032026");
    EXPECT_EQ(tela->EdtDataMascara->displayText(), "01/03/2026");
    // With digits in it, the cursor stays where the user put it.
    tela->EdtDataMascara->setCursorPosition(3);
    QTest::keyClicks(tela->EdtDataMascara, "04");
    EXPECT_EQ(tela->EdtDataMascara->displayText(), "01/04/2026");
}

TEST_F(Decoracao, AnEmptyBoundDateEditorTakesTypedDigitsAndStepsFromToday)
{
    db::RecordSet rs;
    rs.addField("Data", db::ColumnType::Date);
    rs.open();
    rs.append();
    QDateEdit editor(tela);
    editor.setDisplayFormat("dd/MM/yyyy");
    db::bindDateEdit(&editor, &rs, "Data");
    editor.show();
    // Empty: a blank, not the minimum date.
    EXPECT_TRUE(rs.value("Data").isNull());
    editor.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&editor, Qt::Key_Up);
    EXPECT_EQ(rs.value("Data").toDate(), QDate::currentDate());
    QTest::keyClick(&editor, Qt::Key_Delete);
    EXPECT_TRUE(rs.value("Data").isNull());
    // Typed digits go into the day, the rest from today.
    EXPECT_EQ(editor.dateTime(), editor.minimumDateTime()); // shown blank again
    QTest::keyClicks(&editor, "01");
    const QDate hoje = QDate::currentDate();
    EXPECT_EQ(rs.value("Data").toDate(), QDate(hoje.year(), hoje.month(), 1));
}

TEST_F(Decoracao, WholeNumbersBecomeZeroWhenLeftEmpty)
{
    digita(tela->EdtQtd, "");
    sai();
    EXPECT_EQ(tela->EdtQtd->text(), "0");
    digita(tela->EdtQtdSemZero, "");
    sai();
    EXPECT_EQ(tela->EdtQtdSemZero->text(), "");
    EXPECT_EQ(tela->vistos, QStringList({"qtd ", "sem zero "}));
}

TEST_F(Decoracao, AFailingScreenHandlerIsReported)
{
    digita(tela->EdtErro, "3");
    sai();
    EXPECT_EQ(prompts.lastText(), s("Erro ao executar evento no objeto : valor recusado"));
    EXPECT_EQ(tela->EdtErro->text(), "3,00");
}

TEST_F(Decoracao, ABoundDateReachesTheRecordBeforeTheScreensHandler)
{
    const QDate esperado(QDate::currentDate().year(), QDate::currentDate().month(), 15);
    EXPECT_EQ(tela->EdtVencimento->displayText(), "__/__/____");
    digita(tela->EdtVencimento, "15");
    sai();
    EXPECT_EQ(tela->registro->value("Vencimento").toDate(), esperado);
    EXPECT_EQ(tela->EdtVencimento->text(), esperado.toString("dd/MM/yyyy"));
    EXPECT_EQ(tela->vistos, QStringList({"settext", "vencimento " + esperado.toString("dd/MM/yyyy")}));

    tela->vistos.clear();
    digita(tela->EdtVencimento, "31/02/2026");
    sai();
    EXPECT_EQ(prompts.texts(), QStringList({s("Data Inválida !")}));
    EXPECT_EQ(QApplication::focusWidget(), tela->EdtVencimento);
    EXPECT_EQ(tela->registro->value("Vencimento").toDate(), esperado);
    EXPECT_TRUE(tela->vistos.isEmpty());
}

// A screen going away with a typed date in its focused edit: the field
// takes the date, but no handler of the half-destroyed screen runs.
TEST_F(Decoracao, AScreenBeingDestroyedRunsNoneOfItsHandlers)
{
    int chamadas = 0;
    conectaDataCampo(tela->EdtVencimento, tela, [&chamadas] { ++chamadas; });
    conectaSaida(tela->EdtVencimento, tela, [&chamadas] { ++chamadas; });
    digita(tela->EdtVencimento, "15");
    delete tela;
    tela = nullptr;
    EXPECT_EQ(chamadas, 0);
}

TEST_F(Decoracao, ASplitterDraggedTooSmallKeepsItsMinimum)
{
    QWidget janela;
    auto* nomeado = new SplitterDeTeste(&janela);
    nomeado->setObjectName("splLista");
    auto* anonimo = new SplitterDeTeste(&janela);
    for (SplitterDeTeste* sp : {nomeado, anonimo}) {
        sp->setProperty("tag", TagSplitter);
        sp->addWidget(new QWidget);
        sp->addWidget(new QWidget);
        sp->resize(400, 100);
        sp->setSizes({200, 200});
    }
    ConfiguraComponentes(&janela);
    janela.show();

    nomeado->moveSplitter(30, 1);
    EXPECT_EQ(nomeado->sizes().value(0), 31);
    anonimo->moveSplitter(30, 1);
    EXPECT_EQ(anonimo->sizes().value(0), 35);
    nomeado->moveSplitter(120, 1);
    EXPECT_EQ(nomeado->sizes().value(0), 120);
}

TEST(Mascaras, EveryKindTakesItsOptionalFormAndRefusesLetters)
{
    for (int tipo = MascaraData; tipo <= MascaraCnpj; ++tipo) {
        QLineEdit opcional, obrigatoria;
        AplicaMascara(&opcional, tipo, false);
        AplicaMascara(&obrigatoria, tipo, true);
        for (QLineEdit* e : {&opcional, &obrigatoria}) {
            e->setFocus();
            QTest::keyClicks(e, "1a2b");
        }
        EXPECT_TRUE(opcional.hasAcceptableInput()) << tipo;
        EXPECT_FALSE(obrigatoria.hasAcceptableInput()) << tipo;
        EXPECT_TRUE(opcional.displayText().startsWith("12")) << tipo << " " << opcional.displayText().toStdString();
        EXPECT_FALSE(opcional.displayText().contains('a')) << tipo;
        EXPECT_EQ(opcional.displayText().size(), mascaraDoTipo(tipo, false).size()) << tipo;
    }
    EXPECT_EQ(mascaraDoTipo(MascaraCpf, true), "000.000.000-00");
    EXPECT_EQ(mascaraDoTipo(MascaraCpf, false), "999.999.999-99");
}

#include "decoracao_test.moc"
