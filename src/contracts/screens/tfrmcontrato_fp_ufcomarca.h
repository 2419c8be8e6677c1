#pragma once
// "Seleção de UF e Comarca": the whole states and single cities one
// process-billing condition of a contract is limited to. The selection is
// the record: ticking a line adds it, unticking removes it, whatever filter
// lists it; "&OK" replaces the condition's places with it.
#include <QSet>
#include <QWidget>

class QLineEdit;
class QRadioButton;
class QTableWidget;
class QTableWidgetItem;

namespace lavrix::contracts {

struct LocalUfComarca;

class TfrmContrato_FP_UFComarca : public QWidget {
    Q_OBJECT
public:
    explicit TfrmContrato_FP_UFComarca(QWidget* parent = nullptr);

    // Opens the condition's places and the full list.
    void Abre(int condicao);
    void ProcurarClick();
    void MarcarTodosClick();
    void DesmarcarTodosClick();
    void InverterClick();
    void OkClick();
    void CancelarClick();

    const QSet<QString>& selecao() const { return m_selecao; }

private:
    void marcaListados(int modo);  // 1 tick, 0 untick, -1 invert
    void linhaMarcada(QTableWidgetItem* item);

    int m_condicao = 0;
    QSet<QString> m_selecao;
    QList<QString> m_chaves;  // the listed lines' keys
    bool m_preenchendo = false;
    QLineEdit* edtUF = nullptr;
    QLineEdit* edtCidade = nullptr;
    QRadioButton* rbTodos = nullptr;
    QRadioButton* rbSomenteSelecionados = nullptr;
    QTableWidget* gridLocais = nullptr;
};

} // namespace lavrix::contracts
