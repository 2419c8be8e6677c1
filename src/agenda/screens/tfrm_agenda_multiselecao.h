#pragma once
// "Agenda multi-seleção": delegates or complies with many deadlines at once.
// Opened by the agenda's "Delegar \ Cumprir" with the entry "Abre(n1,n2,…)".
#include "agenda/rules/multiselecaoprazos.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QGroupBox;

namespace lavrix::agenda {

class TFrm_Agenda_MultiSelecao : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_Agenda_MultiSelecao(QWidget* parent = nullptr);

    // Reads the open deadlines among the numbers; false (after the warning)
    // when none is left.
    bool Abre(const QList<int>& idents);

    void AcaoMudou();
    void MarcarTodos(Qt::CheckState estado);
    void InverterSelecao();
    void ListaAdvogadoClick();
    void CodigoSaiu();
    void AplicarClick();
    void LimparClick();
    void ConfirmarClick();
    void CumprirPrazoClick();

    const QList<LinhaMultiSelecao>& linhas() const { return m_linhas; }

private:
    void mostraLinhas();
    void leMarcas();
    void totaliza();
    void contadores();
    void executaLote(const std::function<ResultadoLote(const std::function<void(int)>&)>& lote);
    QString nomeDoCodigo(const QString& codigo, bool* existe = nullptr);

    QList<LinhaMultiSelecao> m_linhas;
    QRadioButton* rbDelegar = nullptr;
    QRadioButton* rbCumprir = nullptr;
    QGroupBox* grpDelegar = nullptr;
    QLineEdit* edtCodigo = nullptr;
    QToolButton* btnLista = nullptr;
    QLabel* lblNome = nullptr;
    QTabWidget* abas = nullptr;
    QTreeWidget* lvPrazos = nullptr;
    QTreeWidget* lvTotalizador = nullptr;
    QPushButton* btnAplicar = nullptr;
    QPushButton* btnLimpar = nullptr;
    QPushButton* btnConfirmar = nullptr;
    QPushButton* btnCumprir = nullptr;
    QLabel* lblTotal = nullptr;
    QLabel* lblSelecionados = nullptr;
    QProgressBar* pbProgresso = nullptr;
};

// Registers the dialog under its class name.
void registraMultiSelecao();

} // namespace lavrix::agenda
