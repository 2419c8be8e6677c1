#pragma once
// The tab "Detalhe" of the remittance screen: one past remittance's log and
// the slips it carried.
#include "bankslips/data/remessadados.h"

#include <QWidget>

class QLineEdit;
class QTreeWidget;

namespace lavrix::bankslips {

class PainelDetalheRemessa : public QWidget {
    Q_OBJECT
public:
    explicit PainelDetalheRemessa(QWidget* parent = nullptr);

    QLineEdit* edtNumero;
    QLineEdit* edtUsuario;
    QLineEdit* edtData;
    QLineEdit* edtNomeArquivo;
    QLineEdit* edtDiretorio;
    QLineEdit* edtConta;
    QLineEdit* edtQuantidade;
    QLineEdit* edtValor;
    QTreeWidget* Lst_Detalhe;

    void mostra(const RemessaRegistrada& remessa);
    void mostraBoletos(const QList<BoletoDaRemessa>& boletos);
};

} // namespace lavrix::bankslips
