#pragma once
// The "Consulta Lote" tab of the per-unit NFS-e wizard: a lot of a unit
// found by its number, its information with the protocol a user may
// associate by hand, its invoices, and its consultation at the city hall.
#include "nfse_transmission/data/notasnfseenvio.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;

namespace lavrix::nfse_transmission {

class PainelConsultaLoteNFSe : public QWidget {
    Q_OBJECT
public:
    explicit PainelConsultaLoteNFSe(QWidget* parent = nullptr);

    void ListarUnidade();
    void SB_Localiza_LoteClick();
    void Sb_Associa_ProcoloClick();
    void Btn_Consultar_LoteClick();
    void limpa();
    qint64 codigoLote() const { return m_codigoLote; }

    QComboBox* Cb_Unidade;
    QLineEdit* Le_num_lote;
    QToolButton* SB_Localiza_Lote;
    QGroupBox* Grb_Info_Lote;
    QLineEdit* Edt_Protocolo;
    QLineEdit* Edt_Data_Envio;
    QLineEdit* Edt_Data_Resposta;
    QLineEdit* Edt_Situacao;
    QPlainTextEdit* Mm_Mensagem;
    QToolButton* Sb_Associa_Procolo;
    QPushButton* Btn_Consultar_Lote;
    QTreeWidget* Lst_NF_Lote;
    QPushButton* Btn_Consultar_Lote_Voltar;

private:
    QList<UnidadeNFSe> m_unidades;  // TListUnidade: one per entry of Cb_Unidade
    qint64 m_codigoLote = 0;        // CodigoLote
};

} // namespace lavrix::nfse_transmission
