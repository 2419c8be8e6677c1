#pragma once
// The "Pesquisa" tab of the expense screen: the number, status, lawyer,
// client, requester, pay and period criteria, "Grid simplificado" and
// "&Procurar".
#include "expenses/data/registrodebites.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace lavrix::expenses {

class PainelPesquisaDebite : public QWidget {
    Q_OBJECT
public:
    explicit PainelPesquisaDebite(QWidget* parent = nullptr);

    FiltroRegistroDebites filtro() const;
    // The status list refilled with the visible captions (the first entry
    // "Todos" keeps -1).
    void preencheStatus(const QList<QPair<int, QString>>& visiveis);
    void definePeriodo(const QDate& de, const QDate& ate);
    // The requester list for a client: an empty entry, "Debites sem
    // solicitante", then the contacts; nothing when it already holds that
    // client's.
    void preencheSolicitantes(const QString& cliente, const QStringList& contatos);
    const QString& clienteSolicitantes() const { return m_clienteSolicitantes; }
    void definePago(PagoDebite p);

    QLineEdit* edtNumero = nullptr;
    QComboBox* cbStatus = nullptr;
    QLineEdit* edtAdvogado = nullptr;
    QLineEdit* edtCliente = nullptr;
    QToolButton* spCliente = nullptr;
    QComboBox* cbFiltroCliente = nullptr;
    QComboBox* cbSolicitante = nullptr;
    QRadioButton* rbPagos = nullptr;
    QRadioButton* rbNaoPagos = nullptr;
    QRadioButton* rbPagoTodos = nullptr;
    QCheckBox* chkGridSimplificado = nullptr;
    QCheckBox* chkUsarDatas = nullptr;
    QDateEdit* dtInicial = nullptr;
    QDateEdit* dtFinal = nullptr;
    QPushButton* BtProcura = nullptr;

signals:
    void clienteSaiu();

private:
    QString m_clienteSolicitantes;
};

} // namespace lavrix::expenses
