#pragma once
// "Histórico de Valor Prognóstico": the dated prognosis values of one folder
// (Rirod_Hist_ValorPrognostico), each with its currency and loss
// possibility, on the registry base form. Every base operation asks the
// access "P4"; a new entry takes the folder and the logged user; the save
// refuses an entry without currency, without loss possibility or with a
// value not above zero, and writes the "Hist_ValorPrognostico" audit rows
// (also before a delete). "OK" only closes. The window is not modal and
// frees itself when closed.
#include "ui_common/cadastro/tfrmcadastropadrao.h"

class QDateEdit;
class QLineEdit;
class QPlainTextEdit;

namespace lavrix::ui_common {
class ListaRestrita;
}

namespace lavrix::folders {

class TFrm_HistoricoValorPrognostico_Pasta : public ui_common::TfrmCadastroPadraoCx {
    Q_OBJECT
public:
    explicit TFrm_HistoricoValorPrognostico_Pasta(QWidget* parent = nullptr);

    // Keeps the folder's id_pasta and lists its entries, newest date first.
    void Inicia(int idPasta);
    int idPasta() const { return m_idPasta; }

    void FormShow();
    void btnInserirClick() override;
    void btnOkClick() override;
    void qryPadraoBeforePost(db::RecordSet& ds) override;
    // Clears the loss possibility.
    void SpeedButton7Click();
    // The loss possibilities the picker offers when dropped down (keys).
    QStringList possibilidadesOferecidas();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void qryPadraoAfterInsert(db::RecordSet& ds);
    void qryPadraoBeforeDelete(db::RecordSet& ds);
    void audita(const QString& operacao, db::RecordSet& ds);
    void rotulaColunas();
    void ordenaColunas();

    int m_idPasta = 0;
    bool m_mostrada = false;
    QStringList m_ordemColunas;
    db::RecordSet m_possibilidades, m_usuarios, m_moedas;
    QDateEdit* edtDataHistorico = nullptr;
    ui_common::ListaRestrita* DBLCMoeda = nullptr;
    QLineEdit* edtValorPrognostico = nullptr;
    ui_common::ListaRestrita* DBLCPossibilidadePerda_HVP_ID_PS_ID = nullptr;
    QPlainTextEdit* memObservacao = nullptr;
};

} // namespace lavrix::folders
