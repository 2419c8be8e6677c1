/*
 * Checks that editors bound to a RecordSet show its current record, follow moves and write typed
 * input back, and that the single wait window opens, updates and closes. Fixture binds eight
 * editors to one set of two records, so a test can drive either side and read the other. Accepted
 * typing reaches the field at once, while a refusal, or a field with a text hook, waits for
 * editingFinished, which the tests emit themselves. ScriptedPrompts collects the messages that
 * such a refusal raises.
 */
#include "support/scriptedprompts.h"

#include "platform/dataset/fieldlink.h"
#include "platform/ui/tfrm_nfse_mensagem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QLabel>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::db;

namespace {

// Member order matters. The record sets are declared before the form, so they outlive the editors
// bound to them, and the form comes before the editors because their initialisers take it as
// parent. The form owns and deletes them.
struct Fixture {
    RecordSet rs, tipos;
    QWidget form;
    QLineEdit* nome = new QLineEdit(&form);
    QLineEdit* cnpj = new QLineEdit(&form);
    QPlainTextEdit* obs = new QPlainTextEdit(&form);
    QDateEdit* data = new QDateEdit(&form);
    QComboBox* uf = new QComboBox(&form);
    QComboBox* tipo = new QComboBox(&form);
    QCheckBox* ativo = new QCheckBox(&form);
    QSpinBox* qtd = new QSpinBox(&form);
    Fixture()
    {
        rs.addField(QStringLiteral("nome"), ColumnType::Text, 10);
        rs.addField(QStringLiteral("cnpj"), ColumnType::Text);
        rs.addField(QStringLiteral("obs"), ColumnType::Text).setMemo();
        rs.addField(QStringLiteral("data"), ColumnType::Date);
        rs.addField(QStringLiteral("uf"), ColumnType::Text);
        rs.addField(QStringLiteral("tipo"), ColumnType::Integer);
        rs.addField(QStringLiteral("ativo"), ColumnType::Text);
        rs.addField(QStringLiteral("qtd"), ColumnType::Integer);
        rs.open();
        rs.appendRecord({QStringLiteral("Ana"), QStringLiteral("12345678000199"), QStringLiteral("nota"), QDate(2026, 5, 4),
                         QStringLiteral("SP"), 2, QStringLiteral("V"), 3});
        // Only nome is given, so moving to this record shows how each editor displays a field
        // without a value.
        rs.appendRecord({QStringLiteral("Bia")});
        tipos.addField(QStringLiteral("cod"), ColumnType::Integer);
        tipos.addField(QStringLiteral("desc"), ColumnType::Text);
        tipos.open();
        tipos.appendRecord({1, QStringLiteral("Cível")});
        tipos.appendRecord({2, QStringLiteral("Trabalhista")});
        uf->addItems({QStringLiteral("RJ"), QStringLiteral("SP")});
        bindEdit(nome, &rs, QStringLiteral("nome"));
        // The final false keeps the mask's punctuation out of the field: it holds 12345678000199
        // while the edit shows 12.345.678/0001-99.
        bindMaskedEdit(cnpj, &rs, QStringLiteral("cnpj"), QStringLiteral("99.999.999/9999-99;_"), false);
        bindMemo(obs, &rs, QStringLiteral("obs"));
        bindDateEdit(data, &rs, QStringLiteral("data"));
        bindComboBox(uf, &rs, QStringLiteral("uf"));
        // The field stores cod and the combo shows desc: 2 in the record displays "Trabalhista".
        bindLookupCombo(tipo, &rs, QStringLiteral("tipo"), &tipos, QStringLiteral("cod"), QStringLiteral("desc"));
        bindCheckBox(ativo, &rs, QStringLiteral("ativo"), QStringLiteral("V"), QStringLiteral("F"));
        bindSpinBox(qtd, &rs, QStringLiteral("qtd"));
        // Makes Ana's record the current one, which both tests using the fixture expect at their
        // start.
        rs.first();
    }
};

TEST(FieldLinks, ShowTheCurrentRecordAndFollowMoves)
{
    Fixture f;
    EXPECT_EQ(f.nome->text(), QStringLiteral("Ana"));
    EXPECT_EQ(f.cnpj->text(), QStringLiteral("12.345.678/0001-99"));
    EXPECT_EQ(f.obs->toPlainText(), QStringLiteral("nota"));
    EXPECT_EQ(f.data->date(), QDate(2026, 5, 4));
    EXPECT_EQ(f.uf->currentText(), QStringLiteral("SP"));
    EXPECT_EQ(f.tipo->currentText(), QStringLiteral("Trabalhista"));
    EXPECT_TRUE(f.ativo->isChecked());
    EXPECT_EQ(f.qtd->value(), 3);
    f.rs.next();
    EXPECT_EQ(f.nome->text(), QStringLiteral("Bia"));
    // The second record has no tipo, so no row of tipos matches and nothing is selected.
    EXPECT_EQ(f.tipo->currentIndex(), -1);
    EXPECT_FALSE(f.ativo->isChecked());
    EXPECT_EQ(f.data->text().trimmed(), QString()); // NULL date shows blank
}

TEST(FieldLinks, TypingWritesTheFieldAndFollowsTheState)
{
    Fixture f;
    f.rs.setAutoEdit(false);
    EXPECT_TRUE(f.nome->isReadOnly()); // browse without autoEdit
    // Stays on for the rest of the test; the typing after cancel() depends on it.
    f.rs.setAutoEdit(true);
    f.rs.edit();
    EXPECT_FALSE(f.nome->isReadOnly());
    f.nome->selectAll();
    QTest::keyClicks(f.nome, QStringLiteral("Carla Maria Souza"));
    // The field was declared with size 10, and "Carla Mari" is exactly the first ten characters,
    // space included.
    EXPECT_EQ(f.rs.value(QStringLiteral("nome")).toString(), QStringLiteral("Carla Mari")); // the field's size
    f.cnpj->clear();
    // Only digits are typed; the mask supplies the punctuation and the field again receives the
    // bare digits.
    QTest::keyClicks(f.cnpj, QStringLiteral("11222333000144"));
    EXPECT_EQ(f.rs.value(QStringLiteral("cnpj")).toString(), QStringLiteral("11222333000144"));
    f.obs->setFocus();
    f.obs->selectAll();
    QTest::keyClicks(f.obs, QStringLiteral("outra"));
    EXPECT_EQ(f.rs.value(QStringLiteral("obs")).toString(), QStringLiteral("outra"));
    // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so the
    // signal is emitted by hand. Index 0 is "Cível", whose cod is 1.
    f.tipo->setCurrentIndex(0);
    emit f.tipo->activated(0);
    EXPECT_EQ(f.rs.value(QStringLiteral("tipo")).toInt(), 1);
    f.ativo->click();
    EXPECT_EQ(f.rs.value(QStringLiteral("ativo")).toString(), QStringLiteral("F"));
    // setValue emits valueChanged by itself, so the spin box needs no extra signal.
    f.qtd->setValue(9);
    EXPECT_EQ(f.rs.value(QStringLiteral("qtd")).toInt(), 9);
    // Delete clears the date to NULL, not to some default date.
    QTest::keyClick(f.data, Qt::Key_Delete);
    EXPECT_TRUE(f.rs.fieldByName(QStringLiteral("data")).isNull());
    // Drops every change made since edit(), and the editors must return to the stored values by
    // themselves. It also leaves the set browsing, which the last block needs.
    f.rs.cancel();
    EXPECT_EQ(f.nome->text(), QStringLiteral("Ana"));
    EXPECT_TRUE(f.ativo->isChecked());

    // Typing into a browsing record set with autoEdit puts it in edit.
    f.nome->selectAll();
    QTest::keyClicks(f.nome, QStringLiteral("Dora"));
    EXPECT_EQ(f.rs.state(), DataSetState::Edit);
    EXPECT_EQ(f.rs.value(QStringLiteral("nome")).toString(), QStringLiteral("Dora"));
}

TEST(FieldLinks, ARefusedTextIsReportedWhenLeavingTheEdit)
{
    test::ScriptedPrompts prompts;
    RecordSet rs;
    rs.addField(QStringLiteral("qtd"), ColumnType::Integer);
    rs.open();
    rs.appendRecord({5});
    QLineEdit edit;
    bindEdit(&edit, &rs, QStringLiteral("qtd"));
    rs.edit();
    edit.selectAll();
    QTest::keyClicks(&edit, QStringLiteral("12x"));
    EXPECT_EQ(rs.value(QStringLiteral("qtd")).toInt(), 12); // "12" was taken before the "x"
    // The refusal is reported here and not while typing: the prompt count of one covers both.
    // Afterwards the edit drops "12x" and shows the field's value again.
    emit edit.editingFinished();
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.lastText(), QStringLiteral("'12x' não é um valor inteiro válido"));
    EXPECT_EQ(edit.text(), QStringLiteral("12"));
}

TEST(FieldLinks, ATextHookGetsTheWholeTextWhenTheEditIsLeft)
{
    test::ScriptedPrompts prompts;
    RecordSet rs;
    rs.addField(QStringLiteral("codigo"), ColumnType::Text);
    rs.open();
    rs.appendRecord({QStringLiteral("A")});
    QStringList recebidos;
    // Stores the part before the first underscore, so "AB__" becomes "AB". A text starting with Z
    // throws before setValue, which leaves the field as it was.
    rs.fieldByName(QStringLiteral("codigo")).onSetText = [&recebidos](Field& f, const QString& texto) {
        recebidos << texto;
        if (texto.startsWith(QLatin1Char('Z'))) throw DataSetError(QStringLiteral("Código recusado"));
        f.setValue(texto.section(QLatin1Char('_'), 0, 0));
    };
    QLineEdit edit;
    bindMaskedEdit(&edit, &rs, QStringLiteral("codigo"), QStringLiteral(">AAAA;_"));
    edit.selectAll();
    // The > in the mask turns the letters to upper case, and the two unfilled places appear as
    // underscores: "ab" is shown as "AB__".
    QTest::keyClicks(&edit, QStringLiteral("ab"));
    EXPECT_TRUE(recebidos.isEmpty()); // not key by key
    emit edit.editingFinished();
    EXPECT_EQ(recebidos, QStringList({QStringLiteral("AB__")})); // as shown, blanks included
    EXPECT_EQ(rs.value(QStringLiteral("codigo")).toString(), QStringLiteral("AB"));
    emit edit.editingFinished(); // nothing typed since
    EXPECT_EQ(recebidos.size(), 1);

    // The hook gets "ZZ__" and throws; its message reaches the prompts and the edit goes back to
    // the stored "AB".
    edit.selectAll();
    QTest::keyClicks(&edit, QStringLiteral("zz"));
    emit edit.editingFinished();
    EXPECT_EQ(prompts.texts(), QStringList({QStringLiteral("Código recusado")}));
    EXPECT_EQ(rs.value(QStringLiteral("codigo")).toString(), QStringLiteral("AB"));
    EXPECT_EQ(edit.text(), QStringLiteral("AB"));
}

TEST(WaitWindow, ShowsAdvancesAndCloses)
{
    // The delay is a setting outside the window and outlives this test, so it is set to 1000 again
    // at the end. With 0, the window can be gone after one round of events.
    ui::setCloseDelay(0);
    ui::MaximoMensagem(10); // no window: nothing
    ui::ProgressoMensagem(1, QStringLiteral("x"));
    ui::FechaMensagem(QStringLiteral("x"));
    EXPECT_EQ(ui::janelaMensagem(), nullptr);
    ui::MostraMensagem(QStringLiteral("AGUARDE, CARREGANDO O DOCUMENTO......."), 3);
    auto* w = ui::janelaMensagem();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->lblTitulo->text(), QStringLiteral("** SISTEMA Lavrix **"));
    // A second call while the window is open must reuse it, moving its layout from 3 to 2, instead
    // of stacking another.
    ui::MostraMensagem(QStringLiteral("Outra"), 2);
    EXPECT_EQ(ui::janelaMensagem(), w); // the same window, new text and layout
    EXPECT_EQ(w->Lbl_processo->text(), QStringLiteral("Outra"));
    EXPECT_EQ(w->layout(), 2);
    // The maximum is set before the progress, so 4 lies within the gauge's range. After the two
    // calls the layout reads 99 in place of 2.
    ui::MaximoMensagem(10);
    ui::ProgressoMensagem(4, QStringLiteral("Item 4 de 10"));
    EXPECT_EQ(w->Gauge->value(), 4);
    EXPECT_EQ(w->Gauge->maximum(), 10);
    EXPECT_EQ(w->layout(), 99);
    ui::FechaMensagem();
    // The closing completes while events are processed. From here on w must not be used.
    QCoreApplication::processEvents();
    EXPECT_EQ(ui::janelaMensagem(), nullptr);
    ui::setCloseDelay(1000);
}

} // namespace
