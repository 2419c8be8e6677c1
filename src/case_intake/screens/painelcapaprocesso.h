#pragma once
// The page "Enviar Processos - Consultar Distribuição" of the new
// distributions: the lookups still without a return, the memo of numbers to
// add, and the sending to the robot server (or, by "Atualizar", the same
// pass over the pending rows in consult mode, without closing messages).
#include <QWidget>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::case_intake {

class PainelCapaProcesso : public QWidget {
    Q_OBJECT
public:
    PainelCapaProcesso(QProgressBar* gauge, QWidget* parent = nullptr);

    // Opens the pending lookups (entering the page).
    void abre();
    // "Voltar" with the grid shown returns to the distributions: the tab's.
    std::function<void()> aoVoltar;

    void Btn_AddProcessoCapaClick();
    void Btn_Voltar_CadProcessosClick();
    void Btn_ExcluirClick();
    void Btn_Cadastrar_ProcessosClick();
    void Btn_RefreshCapaClick();

private:
    void envia(bool consulta);
    void carrega();

    QProgressBar* m_gauge;
    QPushButton* Btn_Voltar_CadProcessos = nullptr;
    QToolButton* Btn_RefreshCapa = nullptr;
    QLabel* Lb_Dica = nullptr;
    ui_common::Grid* cxGrid_CapaProcesso = nullptr;
    QPlainTextEdit* Mm_Processos_Cadastrar = nullptr;
    QPushButton* Btn_AddProcessoCapa = nullptr;
    QPushButton* Btn_Cadastrar_Processos = nullptr;
    QPushButton* Btn_Excluir = nullptr;
};

} // namespace lavrix::case_intake
