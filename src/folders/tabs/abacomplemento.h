#pragma once
// The "Complemento" page of the folder screen: the folder's administrative
// data on three side tabs. "Dados" holds the sector, unit, dates, status,
// identifier number, project type, phase, rite, sphere, case kind,
// priority, hierarchy, classification, the client's plant and status, the
// co-litigant buttons and the workflow panel; "Específicos" the two memos;
// "Drunel" the insurer's claim and policyholder. Every control follows the
// folder record. The lists narrow their offered rows only while dropped
// down (predicates over the loaded rows), so a stored value outside the
// narrowing keeps its caption. The value fields and the account and
// contract fields go into the empty containers this page exposes.
#include "platform/dataset/datasetstate.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

class QCheckBox;
class QComboBox;
class QDate;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class QButtonGroup;
class QGroupBox;
class QCalendarWidget;

namespace lavrix::db {
class RecordSet;
}
namespace lavrix::ui_common {
class ListaRestrita;
}

namespace lavrix::folders {

class ContextoPasta;
class Tpastas;

class AbaComplemento : public QObject {
    Q_OBJECT
public:
    // Puts the page on the screen's "Complemento" tab and registers its
    // loader branch.
    explicit AbaComplemento(ContextoPasta& tela, QObject* parent = nullptr);

    // What the screen lends the page (set by the screen that builds it):
    // the sector rules of the screen, run after the side tab's sector is
    // left, and the co-litigant screen opened by name.
    std::function<void()> ajustaSetor;
    std::function<void(const QString& tela)> abreLitis;

    // Side tabs and the containers the value, account/contract and risk
    // fields are put into.
    QTabWidget* pgcComplemento() const { return m_abas; }
    QWidget* pnlValoresComplemento() const { return m_valores; }
    QWidget* pnlContaContrato() const { return m_contaContrato; }
    QWidget* pnlRiscosDrunel() const { return m_riscos; }

    // The folder status combos and the lawsuit-status group enabled, unless
    // a security rule locked them; with the settings row's Seg_AltaPastas
    // only for the status linkage right (asked without message).
    void HabilitaStatus();
    // The correction index that follows from the type and sector (leaving
    // the type list; the index list calls it on entering).
    void aplicaMoedaPadrao();

    // Handlers (also driven by the tests).
    void btnSetorClick();
    void saiSetor();
    void statusEscolhido(const QString& status);
    void saiStatus();
    void dataEntradaEscolhida(const QDate& dia);
    void entraTipoCaso();
    void saiTipoCaso();
    void btnHistoricoFasesClick();
    void btnHistoricoWorkflowClick();
    // The clear buttons: the columns put to null with the record in edit.
    void limpa(const QStringList& colunas);
    void limpaUnidade();

    // The keys a list would offer when dropped down now.
    QStringList oferecidos(const QString& lista);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* montaDados(QWidget* pai);
    QWidget* montaEspecificos(QWidget* pai);
    QWidget* montaDrunel(QWidget* pai);
    QWidget* montaWorkflow(QWidget* pai);
    db::RecordSet* fonte(const char* nome, const QString& sql);
    ui_common::ListaRestrita* lista(QWidget* pai, const char* nome, const char* campo, db::RecordSet* fonte,
                                    const char* chave, const char* mostra);
    void restringeListas();
    bool temRegistro() const;
    bool editaPasta();
    void carrega();
    void mostraPolo();
    void atualizaCalendario();
    QString valorPasta(const char* campo) const;
    // Codes of the rites linked to the folder's sector; of the leaf project
    // types linked to it or to no sector.
    QSet<QString> ritosDoSetor(const QString& setor) const;
    QSet<QString> tiposDoSetor(const QString& setor) const;

    ContextoPasta& m_tela;
    Tpastas& m_pastas;
    QString m_perfil;
    QWidget* m_pagina = nullptr;
    QTabWidget* m_abas = nullptr;
    QWidget* m_valores = nullptr;
    QWidget* m_contaContrato = nullptr;
    QWidget* m_riscos = nullptr;

    QLineEdit* edtSetor = nullptr;
    QLineEdit* edtRefCliente = nullptr;
    QCheckBox* chkConfidencial = nullptr;
    QComboBox* cbStatus = nullptr;
    QComboBox* cbAtivoPassivo = nullptr;
    QCalendarWidget* calDtCad = nullptr;
    QWidget* popupCalendario = nullptr;
    QButtonGroup* m_polo = nullptr;
    QGroupBox* rgPolo = nullptr;
    ui_common::ListaRestrita* cbUnidade = nullptr;
    ui_common::ListaRestrita* cbTipoP = nullptr;
    ui_common::ListaRestrita* cbTipoCaso = nullptr;
    ui_common::ListaRestrita* cbRito = nullptr;
    QHash<QString, ui_common::ListaRestrita*> m_listas;
    QHash<QString, db::RecordSet*> m_fontes;

    // Narrowing worked out when a list drops down.
    QSet<QString> m_ritosSetor;
    bool m_ritosPorSetor = false;
    QSet<QString> m_tiposSetor;
    bool m_tiposPorSetor = false;
    // Marvik: the project types offered begin with the chosen case kind.
    QString m_prefixoTipo;
    QString m_tipoCasoAoEntrar;
};

} // namespace lavrix::folders
