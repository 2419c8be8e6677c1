#pragma once
// One side of the commission-link screen: the tab "Filtro" (the client or
// supplier with its mode, picker and group, the statuses, the document, the
// ids and the dates) and the tab of its result list, whose rows carry check
// boxes. The receivables' side and the commissions' side differ only in
// their words, their picker and group view, and the commissions' fixed
// document type.
#include "payables/data/vinculoscomissao.h"

#include <QTabWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace lavrix::payables {

enum class LadoVinculo { Receber, Comissoes };

class PainelLadoVinculo : public QTabWidget {
    Q_OBJECT
public:
    PainelLadoVinculo(LadoVinculo lado, QWidget* parent = nullptr);

    // The filters as the user set them.
    FiltroVinculo filtro() const;
    // Fills the list (every row unchecked) and shows its tab.
    void mostra(const QList<ContaVinculo>& contas);
    const QList<ContaVinculo>& contas() const { return m_contas; }
    // The rows checked, in list order.
    QList<int> marcadas() const;
    void marca(int linha, bool marcada);
    bool mostraLista() const { return currentWidget() == tsLista; }

    QWidget* tsFiltro = nullptr;
    QWidget* tsLista = nullptr;
    QLineEdit* edtCodigo = nullptr;
    QComboBox* cbModo = nullptr;
    QToolButton* btnProcura = nullptr;
    QToolButton* btnGrupo = nullptr;
    QListWidget* lstStatus = nullptr;
    QLineEdit* edtTipoDoc = nullptr;
    QLineEdit* edtNumDoc = nullptr;
    QLineEdit* edtIdCpr = nullptr;
    QCheckBox* chkUsarDatas = nullptr;
    QGroupBox* gbDataUsar = nullptr;
    QButtonGroup* grpData = nullptr;
    QLineEdit* edtInicio = nullptr;
    QLineEdit* edtFim = nullptr;
    QPushButton* btnPesquisar = nullptr;
    QTableWidget* grdContas = nullptr;

signals:
    // A row's check box changed by the user.
    void marcacaoMudou(int linha, bool marcada);

private:
    QWidget* montaFiltro();
    void usarDatasMudou(bool ligado);
    void escolheGrupo();

    LadoVinculo m_lado;
    QStringList m_grupo;
    QList<ContaVinculo> m_contas;
    bool m_preenchendo = false;
};

} // namespace lavrix::payables
