/*
 * Drives the modal CaixaSelecao list through its widgets and checks the string of ticked positions
 * it returns. The confirmed selection is state kept between calls: it pre-ticks the next list, so
 * the fixture clears it around each test. Each OnModal lambda is set up before the call that
 * blocks on the dialog.
 */
#include "shell/onmodal.h"
#include "ui_common/caixaselecao.h"

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::ui_common;
using lavrix::test::OnModal;

namespace {

QListWidget* lista(QDialog* d) { return d->findChild<QListWidget*>("TCheckName"); }

// Gives the ticked rows counted from 0 in ascending order, so {0, 2} here corresponds to "0,2" in
// the selection string.
QList<int> marcados(QDialog* d)
{
    QList<int> out;
    for (int i = 0; i < lista(d)->count(); ++i)
        if (lista(d)->item(i)->checkState() == Qt::Checked) out << i;
    return out;
}

// Clicks the first button with exactly this caption and stops there. If none matches, the test is
// marked as failed but goes on.
void aperta(QDialog* d, const QString& texto)
{
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (b->text() == texto) return b->click();
    ADD_FAILURE() << "no button " << texto.toStdString();
}

class CaixaSelecaoTest : public ::testing::Test {
protected:
    void SetUp() override { defineSelecaoCaixaConfirmada({}); }
    void TearDown() override { defineSelecaoCaixaConfirmada({}); }
};

} // namespace

TEST_F(CaixaSelecaoTest, TheConfirmedPositionsAreTickedForTheNextList)
{
    OnModal<QDialog> primeira([](QDialog* d) {
        EXPECT_EQ(d->objectName(), "TFrmCXSL");
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Caixa de Seleção"));
        EXPECT_TRUE(marcados(d).isEmpty());
        lista(d)->item(0)->setCheckState(Qt::Checked);
        lista(d)->item(2)->setCheckState(Qt::Checked);
        // The current selection already follows the ticks while the dialog is open, before
        // anything is confirmed.
        EXPECT_EQ(selecaoCaixaAtual(), "0,2");
        d->findChild<QPushButton*>("TButtonBaixo")->click();
    });
    EXPECT_EQ(CaixaSelecao(QStringList{"Ana", "Bruno", "Carla", "Davi"}), "0,2");

    // Positions carry over, not texts: Ana and Carla were rows 0 and 2, so Contratos and Prazos
    // now start ticked.
    QList<int> vistos;
    OnModal<QDialog> segunda([&vistos](QDialog* d) {
        vistos = marcados(d);
        // This extra tick would make "0,1,2" if Escape confirmed it.
        lista(d)->item(1)->setCheckState(Qt::Checked);
        QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_EQ(CaixaSelecao(QStringList{"Contratos", "Pastas", "Prazos"}), "0,2"); // Escape keeps it
    EXPECT_EQ(vistos, QList<int>({0, 2}));
}

TEST_F(CaixaSelecaoTest, UntickAllThenConfirmGivesNothing)
{
    // Sets the confirmed selection directly, with no earlier dialog needed.
    defineSelecaoCaixaConfirmada("1,2");
    OnModal<QDialog> caixa([](QDialog* d) {
        EXPECT_EQ(marcados(d), QList<int>({1, 2}));
        aperta(d, "[X]");
        EXPECT_EQ(marcados(d), QList<int>({0, 1, 2}));
        aperta(d, "[ ]");
        EXPECT_TRUE(marcados(d).isEmpty());
        EXPECT_TRUE(selecaoCaixaAtual().isEmpty());
        d->findChild<QPushButton*>("TButtonBaixo")->click();
    });
    EXPECT_EQ(CaixaSelecao(QStringList{"a", "b", "c"}), "");
}

TEST_F(CaixaSelecaoTest, TypingFindsAnItemAndLeavingTheSearchTicksIt)
{
    OnModal<QDialog> caixa([](QDialog* d) {
        auto* busca = d->findChild<QLineEdit*>("edtBusca");
        busca->setFocus();
        QTest::keyClicks(busca, "pr");
        // "pr" fits both Prazos (row 2) and Processos (row 3), whatever the case. The first one
        // becomes current, and typing alone ticks nothing.
        EXPECT_EQ(lista(d)->currentRow(), 2);
        EXPECT_TRUE(marcados(d).isEmpty());
        QTest::keyClick(busca, Qt::Key_Return); // leaves the search; the dialog stays open
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(marcados(d), QList<int>({2}));
        EXPECT_TRUE(busca->text().isEmpty());
        d->findChild<QPushButton*>("TButtonBaixo")->click();
    });
    EXPECT_EQ(CaixaSelecao(QStringList{"Contratos", "Pastas", "Prazos", "Processos"}), "2");
}
