#pragma once
// "Baixa de Conta(s)": settles many records of the payables/receivables
// screen at once, each for its whole open balance, with one document, date,
// conciliation date, account and observation. Mode 2 ("Baixa por &Faixa")
// the records listed in the grid, mode 3 ("Baixa por &Seleção") the
// selected ones. "&Sim" runs the checks (each refusal writes only its audit
// row "TBaixa"/"ErroBx_Fx"), asks the mode's question and settles the
// eligible records in one transaction, each record undone whole on its own
// failure (payables/data/liberapgfxdados.h): a failed record is rolled back
// and told, the batch goes on, except after a lost connection. The bar
// counts the records done; "Cancelar" (or closing the dialog) undoes the
// whole batch and leaves the dialog and the selection as they were. Then
// the grid's selection is cleared, the screen searches again and the dialog
// closes. "&Imprime Cheque" opens the cheque
// dialog for the payables' total.
#include "payables/data/liberapgdados.h"
#include "payables/data/liberapgfxdados.h"
#include "payables/screens/telaliberapg.h"

#include <functional>
#include <optional>
#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace lavrix::ui {
class PainelProgresso;
}

namespace lavrix::payables {

class PainelCambioLiberapgFX;
class TForm_cpr;

class TForm_LiberapgFX : public QDialog, public TelaLiberapgFX {
    Q_OBJECT
public:
    // The parent is the payables/receivables screen whose grid it settles.
    explicit TForm_LiberapgFX(QWidget* parent = nullptr);

    // The mode, the records (grid order) and the caption; the dialog is not shown.
    void prepara(int modo, const QList<int>& cprIdents, bool multiplasMoedas);
    // TelaLiberapgFX: prepares and runs the dialog modally.
    void inicia(int modo, const QList<int>& cprIdents, bool multiplasMoedas) override;

    int modo() const { return m_modo; }
    // Records settled by the last confirm.
    int baixadas() const { return m_baixadas; }

    // Event handlers by control.
    void Button4Click();
    void SpeedButton1Click();
    void Edit1Exit();
    void tipoCambioClick();
    void btchequeClick();
    void BitBtn1Click();

    QLineEdit* DbEdit1;
    QLineEdit* Edit2;
    QPushButton* Button4;
    QLineEdit* MaskEdit1;
    QLineEdit* MaskEdit2;
    QLineEdit* Edit1;
    QToolButton* SpeedButton1;
    QLabel* lblConta;
    QPlainTextEdit* Memo1;
    PainelCambioLiberapgFX* pnlCambio;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* btcheque;
    ui::PainelProgresso* pnlProgresso;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    QDateTime dataDe(const QLineEdit* e) const;
    bool preenchida(const QLineEdit* e) const;
    // The confirm (tform_liberapgfx_confirma.cpp): steps 1-7 answer whether
    // the batch may run; baixa settles the records read again.
    bool verifica();
    bool validaRegistros(db::Database& db);
    void baixa();
    // One record inside the batch's transaction (counted in baixadas); false
    // stops the batch (a lost connection).
    // Checks 1 to 5: the record's settlement, or none. A refusal is told
    // after antesDaRecusa has written the records before it (false from it
    // stops the batch: parar).
    std::optional<GravacaoLiberapgFX> preparaRegistro(db::Database& db, const CPRLiberapgFX& r,
                                                      const DigitadoLiberapgFX& d,
                                                      const std::function<bool()>& antesDaRecusa, bool& parar);
    bool gravaRegistro(db::Database& db, const GravacaoLiberapgFX& g, int& baixadas);
    // The records held for a block, written together (or, failing, one by
    // one through gravaRegistro); false stops the batch.
    bool gravaBloco(db::Database& db, QList<GravacaoLiberapgFX>& bloco, int& baixadas);
    void recusa(const QString& motivo, const QString& par2 = {}, const QString& cliente = {}, Currency valor = {});
    TForm_cpr* telaCpr() const;

    int m_modo = modofx::Faixa;
    QList<int> m_idents;
    bool m_multiplasMoedas = false;
    bool m_verificaDuplicidade = false;
    ConfiguracaoLiberapg m_config;
    int m_baixadas = 0;
    // Read once per batch.
    QString m_moedaConta;
    QSet<QString> m_recorrentes;
    bool m_mostrado = false;
    bool m_baixando = false;
};

// Registers "TForm_LiberapgFX", created for TelaLiberapgFX (createScreenWith).
void registraTelaLiberapgFX();

} // namespace lavrix::payables
