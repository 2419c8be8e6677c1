#pragma once
// "Exportar Lista de Contatos de Clientes": a list of client contacts built
// from contacts picked one by one and clients typed (each bringing all of its
// contacts), less the contacts taken out, exported to an address-book file
// (vCard) that the common mail programs import.
#include "platform/dataset/recordset.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTableView;
class QToolButton;

namespace lavrix::registries {

class TFrm_Exporta_Contatos : public QWidget {
    Q_OBJECT
public:
    explicit TFrm_Exporta_Contatos(QWidget* parent = nullptr);

    db::RecordSet* qryContatos;
    QLineEdit* edtCliente;
    QToolButton* SBCliente;
    QLabel* lblNomeCliente;
    QTableView* DBGrid1;
    QPushButton* btnSair;
    QPushButton* btnLimpar;
    QPushButton* btnExportar;
    QPushButton* btnApagar;
    QStatusBar* StatusBar1;
    QLabel* lblQuantidade;

    void SBClienteClick();
    void btnLimparClick();
    void btnApagarClick();
    void btnExportarClick();
    void edtClienteExit();

private:
    void recarrega();

    QList<qint64> m_contatos;
    QStringList m_clientes;
    QList<qint64> m_removidos;
};

} // namespace lavrix::registries
