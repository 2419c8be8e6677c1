#pragma once
// The quick entry's movement, time-sheet and document groups: the lawyer,
// date, value, movement code (narrowed by sector, hierarchy, installation
// and profile), decision, description, hours, requester, service type and
// the document's path.
#include "folders_quick/quick_entry/painelpastalancamento.h"

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace lavrix::folders_quick {

class PainelMovimentoLancamento : public QWidget {
    Q_OBJECT
public:
    // `setor` is the folder group's cost sector field.
    PainelMovimentoLancamento(const ContextoLancamento& contexto, const QLineEdit* setor, QWidget* parent);

    void carregaListas(db::Database& db);
    void abreSolicitantes(db::Database& db, const QString& cliente);
    void limpa();
    void defineAdvogado(const QString& advogado);
    // Movement date today, hours "00:00".
    void valoresIniciais();
    void preencheLancamento(LancamentoRapido& l) const;
    QString codMov() const;
    QString decisao() const;
    QString horas() const;
    QString solicitante() const;

    // Whether the movement code is offered in the open list.
    bool codigoOferecido(int linha) const;
    void DBLookTipoMovExit();
    void ListaDecisaoVinculo();
    void DBLookTipoServicoDropDown();
    void SB_LocalizarTipoServicoClick();
    void SB_Busca_GEDClick();
    void CalculaHoras();

    QGroupBox* Grb_Movimentacao;
    ui_common::ListaRestrita* DBLookAdvogado;
    QLineEdit* Msk_Data_Mov;
    QLineEdit* Edt_Valor_Mov;
    ui_common::ListaRestrita* DBLookTipoMov;
    ui_common::ListaRestrita* DBLookDecisao;
    QPlainTextEdit* Mm_Desc_Mov;
    QLineEdit* Msk_Horas;
    QLineEdit* Msk_Hora_Cob;
    QLineEdit* Msk_hora_inicio;
    QLineEdit* Msk_hora_fim;
    QCheckBox* chq_nao_cobrar;
    ui_common::ListaRestrita* DBLookSolicitante;
    ui_common::ListaRestrita* DBLookTipoServico;
    QPushButton* SB_LocalizarTipoServico;
    QLineEdit* Edt_GED;
    QPushButton* SB_Busca_GED;

private:
    const ContextoLancamento& m_contexto;
    const QLineEdit* m_setor;
};

} // namespace lavrix::folders_quick
