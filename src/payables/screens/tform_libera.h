#pragma once
// "Liberação": the small modal dialog that confirms one approval step,
// optionally with a reason, a sub-status or an action choice. It holds no
// rule: the caller prepares its captions and the visibility of its parts,
// calls inicia and reads back the result, AcaoPrazo, Restricao and the
// chosen sub-status. One instance for the run (instancia), reused; every
// caller sets all the parts it relies on before each call.
#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace lavrix::payables {

class TForm_Libera : public QDialog {
    Q_OBJECT
public:
    // The closing results of the buttons.
    enum Resultado { ResultadoOk = 1, ResultadoCancela = 2, ResultadoAbort = 3, ResultadoRetry = 4 };

    explicit TForm_Libera(QWidget* parent = nullptr);
    ~TForm_Libera() override;

    // The run's dialog, created on first use when the start did not.
    static TForm_Libera* instancia();

    // Shows the dialog modally: true for OK, Retry or Abort (AcaoPrazo 0,
    // 1, 2), false for Cancel or the close button (-1). After these the
    // confirmation panel is the visible one again.
    bool inicia();

    // The reason confirmed last, the action code of the last closing.
    QString Restricao;
    int AcaoPrazo = -1;
    // One value for the whole program: a copy of Restricao, and whether the
    // next call keeps the reason box's text.
    static QString TextoLiberacao;
    static bool MantemTexto;

    // The chosen sub-status (0 when none) and its text.
    int subStatus() const;
    QString textoSubStatus() const;
    // The sub-status list read again from the registry.
    void carregaSubStatus();

    QWidget* p_principal = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPlainTextEdit* Editrestr = nullptr;
    QLabel* Lbl_SubStatus = nullptr;
    QComboBox* DBLook_SubStatus = nullptr;
    QCheckBox* cbRestricoes = nullptr;
    QDateEdit* DataRestricao = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QWidget* p_acao_prazo = nullptr;
    QPlainTextEdit* Mm_Justificativa = nullptr;
    QPushButton* Btn_Confirmar_Acao_Agenda = nullptr;
    QPushButton* Btn_EnviarRevisao = nullptr;
    QPushButton* Btn_Dispensar_Acao_Agenda = nullptr;
    QPushButton* Btn_Cancelar_Acao_Agenda = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void BitBtn1Click();
};

} // namespace lavrix::payables
