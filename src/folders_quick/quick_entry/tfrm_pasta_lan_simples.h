/*
 * Declares one screen widget that joins a folder panel and a movement panel over a single
 * ContextoLancamento held by value. The screen works in one of two modes, a new folder or a picked
 * one, and keeps the current folder's code as text, which outside code can read but not set.
 * Panels and controls are plain pointers that the constructor has to fill.
 */
#pragma once
// "1.4 Controle de Pastas Consutivas Atalho": a consultive folder made for a
// client (or one picked) and its movement recorded with the movement's time
// sheet and an optional document in one pass. One instance, maximised.
#include "folders_quick/quick_entry/painelmovimentolancamento.h"
#include "folders_quick/quick_entry/painelpastalancamento.h"

#include <QWidget>

// Forward declarations are enough for the controls, as they are held only by pointer; code that
// calls them needs the real headers.
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace lavrix::folders_quick {

class TFrm_Pasta_Lan_Simples : public QWidget {
    Q_OBJECT
public:
    explicit TFrm_Pasta_Lan_Simples(QWidget* parent = nullptr);
    ~TFrm_Pasta_Lan_Simples() override;
    static TFrm_Pasta_Lan_Simples* instancia();

    void FormShow();
    void Btn_Nova_PastaClick();
    void Btn_Selecionar_PastaClick();
    void Cb_ConsultaClick();
    void SB_ConsultaClick();
    void SelecionarCliente();
    void CarregaPasta(const QString& codigo);
    void LimpaTela();
    void Btn_LimparClick();
    void Btn_SalvarClick();
    bool ValidaObrigatorios() const;
    QString pastaAtual() const { return m_pastaAtual; }

protected:
    // Qt calls this at every show, so work meant for the first one needs its own flag.
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    enum class Modo { NovaPasta, SelecionaPasta };
    void mostraClienteEscolhido(const QString& cliente, const QString& contrato, const QString& conta);
    void travaPesquisa(bool travada);
    void abreConsultivo(const QString& pasta);
    void mostraUltimaPasta();

    // Held by value, so its full type must come from the panel headers included above.
    ContextoLancamento m_contexto;
    Modo m_modo = Modo::NovaPasta;
    QString m_pastaAtual;
    QString m_ultimaPasta;
    bool m_mostrado = false;

    // None of these pointers has an initialiser: each is indeterminate until assigned.
    QPushButton* Btn_Nova_Pasta;
    QPushButton* Btn_Selecionar_Pasta;
    QLabel* lblUltimaPasta;
    QLineEdit* Le_ultima_pasta_gerada;
    QPushButton* SB_Abrir_Pasta;
    QWidget* p_empreendimento;
    QComboBox* Cb_Consulta;
    QLabel* Lbl_Consulta;
    QComboBox* DBLookEmpreendimento;
    QComboBox* DBLookClientes;
    QLineEdit* Edt_Pasta;
    QPushButton* SB_Consulta;
    QLabel* lblPastaAtual;
    QLineEdit* Le_Pasta_Atual;
    QPushButton* SB_Abrir_Pasta_Atual;
    QScrollArea* ScrollBox;
    PainelPastaLancamento* m_pasta;
    PainelMovimentoLancamento* m_movimento;
    QPushButton* Btn_Salvar;
    QPushButton* Btn_Limpar;
};

void registraTelaLancamentoSimples();

} // namespace lavrix::folders_quick
