#pragma once
// The action bar of the invoice register: the form print ("I&mprimir",
// hidden unless the screen rules show it), "&Listagem NF" with
// "Frente/Verso?", "Cancela&r NF", "Emitir Boleto(s)" with the slip kind and
// "Emitir vários boletos" (the grid's multiple selection), and the hidden
// "Nosso Número". The register answers the searches again and the NFS-e
// actions it is handed.
#include "platform/dataset/recordset.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::invoices {

class PainelAcoesNotaF : public QWidget {
    Q_OBJECT
public:
    PainelAcoesNotaF(db::RecordSet* notas, ui_common::Grid* grade, QWidget* parent = nullptr);

    // The enabling of the current row: print like the header, cancel for
    // Status 0, 1, 2 and 4.
    void atualiza(bool cabecalhoEditavel);
    // "Emitir vários boletos" from the machine's setting, the grid following it.
    void carregaEmitirVarios();

    void imprimirClick();
    void listagemClick();
    void cancelaNFClick();
    void boletosClick();
    // The hidden "Nosso Número": a new bank number, saved at once while browsing.
    void nossoNumeroClick();

    QPushButton* BtImprimir = nullptr;
    QPushButton* BtListagem = nullptr;
    QCheckBox* chkFrenteVerso = nullptr;
    QPushButton* BtCancelaNF = nullptr;
    QPushButton* BtBoletos = nullptr;
    QComboBox* cbTipoBoleto = nullptr;
    QCheckBox* chkEmitirVarios = nullptr;
    QPushButton* BtNossoNumero = nullptr;

signals:
    // Search again and put the grid back on that invoice.
    void reabre(const QString& numero);
    // Run the register's NFS-e action ("imprimir", "cancelar").
    void acaoNFSe(const QString& acao);

private:
    QString numeroAtual() const;
    QStringList numerosSelecionados() const;
    void abreBoleto(const struct BoletoNotaF& b);

    db::RecordSet* m_notas;
    ui_common::Grid* m_grade;
};

} // namespace lavrix::invoices
