#pragma once
// "Lançar Movimentação ": the quick entry of the movement a deadline's
// compliance produced. Every control writes its value into the movement
// object at once; saving reads only the object.
#include "agenda/rules/ttmovimentacoes.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace lavrix::agenda {

class TFrm_Lanc_Movimentacao : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_Lanc_Movimentacao(db::Database db, QWidget* parent = nullptr);
    ~TFrm_Lanc_Movimentacao() override;

    // The folder key, set by the opener before the dialog is shown.
    void setPasta(const QString& pasta) { m_pasta = pasta; }
    // Presets the movement from the deadline being complied with.
    void IniciaCumprimento(const QString& descricao, const QString& explicacao, const QString& codMov, const QString& prazo,
                           const QString& advogado);
    // Brings the folder up on the screen of its kind (3: consultive).
    void AbrirPasta(int tipoTela, const QString& pasta);

    TTMovimentacoes& movimentacao() { return *m_mov; }
    // "Salvar" and "Salvar e abrir pasta".
    void btnSalvarClick();
    void btnSalvarAbrirClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void montaTela();
    void preparaExibicao();
    void aplicaCombo(QComboBox* c, int tipo);
    bool salva();

    std::unique_ptr<TTMovimentacoes> m_mov;
    QString m_pasta;
    QString m_advogadoPreset;
    bool m_preparado = false;

    QLineEdit* edtCliente = nullptr;
    QLineEdit* edtPasta = nullptr;
    QLineEdit* edtSetor = nullptr;
    QLineEdit* edtTipoProjeto = nullptr;
    QLineEdit* edtAdvogadoPasta = nullptr;
    QLineEdit* edtMoeda = nullptr;
    QComboBox* cbMovimentacao = nullptr;
    QComboBox* cbAdvogado = nullptr;
    QComboBox* cbDecisao = nullptr;
    QComboBox* cbInstancia = nullptr;
    QComboBox* cbIndice = nullptr;
    QLineEdit* edtData = nullptr;
    QDateEdit* dtpData = nullptr;
    QLineEdit* edtValor = nullptr;
    QPlainTextEdit* mmDescricao = nullptr;
    QPlainTextEdit* mmObsExpl = nullptr;
    QPushButton* btnSalvar = nullptr;
    QPushButton* btnSalvarAbrir = nullptr;
};

} // namespace lavrix::agenda
