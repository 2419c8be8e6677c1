#pragma once
// The "Dados" tab of the contract workflow: the current rule's trigger and
// resulting deadline, its owner, recipients, conditions and the lawyers it
// changes on the folder. Bound to the screen's rule list; the owner and
// deadline-unit choices write their fields, and the roulette, owner and
// recipient parts follow the rule's options.
#include <QScrollArea>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::ui_common {
class ListaRestrita;
}

namespace lavrix::catalogues {

class ListasWorkflow;

// The lists the tab offers, owned by the screen.
struct ListasRegraWorkflow {
    ListasWorkflow* listas;
    db::RecordSet* gruposUsuario;
    db::RecordSet* gruposRoleta;
    db::RecordSet* advogadosResp;
    db::RecordSet* advogadosSocio;
    db::RecordSet* advogadosCorresp;
    db::RecordSet* contas;
};

class PainelRegraWorkflow : public QScrollArea {
public:
    PainelRegraWorkflow(db::RecordSet* workflow, const ListasRegraWorkflow& listas, QWidget* parent = nullptr);

    // Mode 1 (the general rules of a code): the trigger is fixed and no
    // account is offered.
    void mostraModo(bool geral);
    // Shows the current rule's choices (an empty list: none).
    void mostraLinha(bool comLinha);
    void preparaInsercao();
    void focaPrimeiro(bool geral);
    // The deadline unit chosen (-1 none).
    int tipoPrazo() const;
    // The owner choice's items offered now.
    QStringList itensDono() const;
    void HabilitaDestinatarios(bool alteraAdvogado);
    void HabilitaResponsaveis(bool dispararPrazo);
    void UsaRoletaClick();
    void ajustaGruposExecucao();

private:
    void preencheDono(bool comGrupo);
    void ajustaDono();
    void filtraGrupos();
    void limpaCampos(const QStringList& campos);
    void limpaDono();
    void avisarAntesSaiu();
    void aplicaPolo();

    db::RecordSet* qryWorkFlow;
    ListasWorkflow* listas;
    db::RecordSet* qryGrupoUsuario;
    db::RecordSet* qrySecGrupoRoleta;
    db::RecordSet* qryAdvResp;
    db::RecordSet* qryAdvSocio;
    db::RecordSet* qryAdvCorresp;
    db::RecordSet* qryConta;
    bool m_validandoAvisar = false;

    ui_common::ListaRestrita* cbDisparo;
    ui_common::ListaRestrita* cbResultante;
    ui_common::ListaRestrita* cbReferencia;
    QComboBox* cbTipoPrazo;
    QLineEdit* edtAvisarAntes;
    QCheckBox* chkDispararPrazo;
    QCheckBox* chkAlteraAdvogado;
    QCheckBox* chkUsaRoleta;
    QCheckBox* chkMostrarSoRoleta;
    QGroupBox* gbDestinatarios;
    ui_common::ListaRestrita* cbGrupoUsuario;
    QGroupBox* gbDono;
    QComboBox* cbDonoPrazo;
    QComboBox* cbDonoUsuario;
    QComboBox* cbDonoGrupo;
    QPushButton* btnLimpaDono;
    QList<QWidget*> m_emailsPrazos;
    ui_common::ListaRestrita* cbUnidade;
    QGroupBox* gbPolo;
    QComboBox* cbPolo;
    QLabel* lblConta;
    QComboBox* cbConta;
    QPushButton* btnLimpaConta;
    QComboBox* cbAdvResp;
    QComboBox* cbAdvSocio;
    QComboBox* cbAdvCorresp;
    QComboBox* cbGrupoResp;
    QComboBox* cbGrupoSocio;
    QComboBox* cbGrupoCorresp;
    QCheckBox* chkUsaGrupoResp;
    QCheckBox* chkUsaGrupoSocio;
    QCheckBox* chkUsaGrupoCorresp;
    QList<QWidget*> m_responsaveis;
};

} // namespace lavrix::catalogues
