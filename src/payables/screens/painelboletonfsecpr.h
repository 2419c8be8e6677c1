#pragma once
// The record's tab "Boleto e NFSe " of the payables/receivables screen: the
// slip linked to the current receivable ("Boleto Associado nesta CPR ") with
// "Imprimir Boleto" and "Enviar por E-mail", and its service invoice ("NF \
// NFSe Associado nesta CPR") with "Imprimir NFSe", "Exportar XML", "Enviar
// por E-mail" and "Download XML". A double click on the slip opens it in
// the slip manager (abreBoleto).
#include "platform/dataset/recordset.h"

#include <QWidget>
#include <functional>

class QGroupBox;
class QPushButton;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::payables {

class PainelBoletoNFSeCPR : public QWidget {
    Q_OBJECT
public:
    explicit PainelBoletoNFSeCPR(QWidget* parent = nullptr);
    ~PainelBoletoNFSeCPR() override;

    // ListarBoletosNFAssociado: with a key, both lists read (an empty key
    // reads nothing); without either, both closed.
    void lista(const QString& codigoBoleto, const QString& numeroNota);
    void fecha();
    // The slip panel where some bank account issues slips; the invoice
    // e-mail, the slip e-mail and the export where invoices are generated.
    void ajusta(bool boletos, bool nfse);

    // The receivable's unit (its e-mails' unit and the session's fallback).
    std::function<QString()> unidadeCpr;
    // The slip manager on a slip.
    std::function<void(int boleto)> abreBoleto;

    void SB_ImprimirBoletoClick();
    void SB_EnviarEmail_BoletoClick();
    void SpeedButton26Click();
    void SB_Export_XMLClick();
    void SB_EnviarEmail_NFClick();
    void SB_Download_XMLClick();
    void DBGridBoletosDblClick();

    db::RecordSet& boletos() { return qBoletos; }
    db::RecordSet& notas() { return qNotas; }

    QGroupBox* pnlBoleto = nullptr;
    QGroupBox* pnlNF = nullptr;
    ui_common::Grid* DBGridBoletos = nullptr;
    ui_common::Grid* DBGridNF = nullptr;
    QPushButton* SB_ImprimirBoleto = nullptr;
    QPushButton* SB_EnviarEmail_Boleto = nullptr;
    QPushButton* SpeedButton26 = nullptr;
    QPushButton* SB_Export_XML = nullptr;
    QPushButton* SB_EnviarEmail_NF = nullptr;
    QPushButton* SB_Download_XML = nullptr;

private:
    QPushButton* botaoPainel(QWidget* pai, const char* nome, const QString& texto);
    QString textoBoleto(const char* campo) const;
    QString textoNota(const char* campo) const;

    db::RecordSet qBoletos;
    db::RecordSet qNotas;
};

} // namespace lavrix::payables
