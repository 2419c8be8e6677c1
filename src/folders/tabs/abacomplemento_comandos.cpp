// The Complemento page's list narrowing, record helpers and handlers: the
// sector picker, the status and case-kind exits, the entry date, the clear
// buttons and the phase and workflow histories.
#include "folders/tabs/abacomplemento.h"

#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/contadores.h"
#include "core/services/regrasperfil.h"
#include "folders/data/complementopastadados.h"
#include "folders/histories/telahistoricopasta.h"
#include "folders/objects/padroespasta.h"
#include "folders/parties/regraspastas.h"
#include "folders/record/contextopasta.h"
#include "folders/record/tpastas.h"
#include "folders/rules/complementopasta_regras.h"
#include "folders/rules/diferencaspasta.h"
#include "platform/dataset/fieldlink.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/acesso.h"
#include "ui_common/listarestrita.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"
#include "ui_common/telas.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;
using ::lavrix::text::texto;

bool complementoBloqueado(const QWidget* w) { return ui_common::tagDe(w) == ui_common::TagBloqueadoRegra; }

// The user's profile rule of a key as a predicate on a list's key.
bool complementoPermitido(const char* chave, const QVariant& valor, bool aspas = true)
{
    return core::FiltroPerfilRegra({}, s(chave), aspas, false).aceita(valor);
}

} // namespace

// ------------------------------------------------------------------------ list narrowing

void AbaComplemento::restringeListas()
{
    const auto coluna = [this](const char* fonteNome, const char* chave, const QVariant& valor, const char* col) {
        return db::lookupValue(*m_fontes.value(QString::fromLatin1(fonteNome)), QString::fromLatin1(chave), valor,
                               QString::fromLatin1(col));
    };
    // Active units the user's rule allows.
    ui_common::restringeUnidadesAtivas(cbUnidade);
    // Client status, priority: the profile rule.
    auto* demanda = m_listas.value(s("cbTipoDemanda"));
    demanda->setFiltro([demanda](int i) { return complementoPermitido("tipo_demanda", demanda->itemData(i)); });
    auto* prioridade = m_listas.value(s("cbPrioridade"));
    prioridade->setFiltro([prioridade](int i) { return complementoPermitido("prioridade", prioridade->itemData(i)); });
    // Hierarchy: the rule's values compared whole (not as patterns).
    auto* hierarquia = m_listas.value(s("cbHierarquia"));
    hierarquia->setFiltro([hierarquia](int i) { return complementoPermitido("hierarquia", hierarquia->itemData(i), false); });
    // Spheres and classifications: active ones the rule allows.
    auto* esfera = m_listas.value(s("cbEsfera"));
    esfera->setFiltro([esfera, coluna](int i) {
        const QVariant c = esfera->itemData(i);
        return coluna("qryEsferaComplemento", "Descricao", c, "Inativo").toInt() == 0 && complementoPermitido("esfera", c);
    });
    auto* classificacao = m_listas.value(s("cbClassificacao"));
    classificacao->setFiltro([classificacao, coluna](int i) {
        const QVariant c = classificacao->itemData(i);
        return coluna("qryClassificacaoComplemento", "CLP_ID", c, "INATIVO").toInt() == 0 &&
               complementoPermitido("classificacao_pasta", c);
    });
    // The plants of the folder's client (all without a client).
    auto* planta = m_listas.value(s("cbPlanta"));
    planta->setFiltro([this, planta, coluna](int i) {
        const QString cliente = valorPasta("Cliente").trimmed();
        return cliente.isEmpty() ||
               texto(coluna("qryPlantas", "Descricao", planta->itemData(i), "Cliente")).trimmed() == cliente;
    });
    // Rites: those of the folder's sector (all when the sector has none),
    // active and allowed by the rule.
    cbRito->setPreparo([this] {
        const QString setor = valorPasta("Setor").trimmed();
        m_ritosSetor = setor.isEmpty() ? QSet<QString>() : ritosDoSetor(setor);
        m_ritosPorSetor = !m_ritosSetor.isEmpty();
    });
    cbRito->setFiltro([this, coluna](int i) {
        const QVariant c = cbRito->itemData(i);
        if (coluna("qryRitoComplemento", "Codigo", c, "Inativo").toInt() != 0) return false;
        if (m_ritosPorSetor && !m_ritosSetor.contains(c.toString())) return false;
        return complementoPermitido("rito", c);
    });
    // Project types: with a sector those linked to it or to none, allowed by
    // the rule; where the installation types by prefix, those of the chosen
    // case kind.
    const bool tipoPorPrefixo = TemDiferenca(m_perfil, DiferencaPasta::ComplementoTipoPorPrefixo);
    cbTipoP->setPreparo([this, tipoPorPrefixo] {
        const QString setor = valorPasta("Setor").trimmed();
        m_tiposPorSetor = !setor.isEmpty() && !tipoPorPrefixo;
        m_tiposSetor = m_tiposPorSetor ? tiposDoSetor(setor) : QSet<QString>();
    });
    cbTipoP->setFiltro([this, tipoPorPrefixo](int i) {
        const QString c = cbTipoP->itemData(i).toString();
        if (tipoPorPrefixo) return m_prefixoTipo.isEmpty() || c.startsWith(m_prefixoTipo);
        if (m_tiposPorSetor && !m_tiposSetor.contains(c)) return false;
        return complementoPermitido("tipo_projeto", c);
    });
}

QSet<QString> AbaComplemento::ritosDoSetor(const QString& setor) const
{
    QSet<QString> codigos;
    db::Database db = m_pastas.database();
    for (const QString& c : RitosDoSetor(db, setor))
        if (complementoPermitido("rito", c)) codigos.insert(c);
    return codigos;
}

QSet<QString> AbaComplemento::tiposDoSetor(const QString& setor) const
{
    db::Database db = m_pastas.database();
    const QStringList codigos = TiposProcessoDoSetor(db, setor);
    return QSet<QString>(codigos.begin(), codigos.end());
}

QStringList AbaComplemento::oferecidos(const QString& nome)
{
    ui_common::ListaRestrita* l = m_listas.value(nome);
    if (!l) return {};
    QStringList r;
    for (const QString& c : l->chavesOferecidas())
        if (!c.isEmpty()) r << c;
    return r;
}

// ------------------------------------------------------------------------ record helpers

bool AbaComplemento::temRegistro() const
{
    return m_pastas.isActive() && (m_pastas.recordCount() > 0 || m_pastas.isEditing());
}

bool AbaComplemento::editaPasta()
{
    if (!temRegistro()) return false;
    if (!m_pastas.isEditing()) m_pastas.edit();
    return m_pastas.isEditing();
}

QString AbaComplemento::valorPasta(const char* campo) const
{
    if (!temRegistro() || !m_pastas.findField(QString::fromLatin1(campo))) return {};
    return texto(m_pastas.value(QString::fromLatin1(campo)));
}

void AbaComplemento::limpa(const QStringList& colunas)
{
    if (!editaPasta()) return;
    for (const QString& c : colunas) m_pastas.setValue(c, QVariant());
}

void AbaComplemento::limpaUnidade()
{
    if (valorPasta("Unidade").trimmed().isEmpty()) return;
    limpa({s("Unidade")});
}

void AbaComplemento::mostraPolo()
{
    if (!m_polo) return;
    const QString v = valorPasta("polo");
    m_polo->setExclusive(false);
    for (QAbstractButton* b : m_polo->buttons()) b->setChecked(!v.isEmpty() && QString::number(m_polo->id(b)) == v);
    m_polo->setExclusive(true);
}

void AbaComplemento::atualizaCalendario()
{
    if (!calDtCad) return;
    const QDate d = temRegistro() ? m_pastas.value(s("Dt_Cad")).toDate() : QDate();
    if (d.isValid() && d > QDate(1899, 12, 30)) calDtCad->setSelectedDate(d);
}

// The loader branch: what follows the user and the other tabs when the page shows.
void AbaComplemento::carrega()
{
    // The confidential mark shows as the folder tab's does.
    if (QWidget* pastas = m_tela.paginaAba(s("Pastas")))
        if (auto* outro = pastas->findChild<QCheckBox*>(s("chkConfidencial")))
            chkConfidencial->setVisible(!outro->isHidden());
    // The folder status list as the folder tab's (settings and installation items).
    if (QWidget* pastas = m_tela.paginaAba(s("Pastas")))
        if (auto* outro = pastas->findChild<QComboBox*>(s("cbStatus"))) {
            QStringList itens;
            for (int i = 0; i < outro->count(); ++i) itens << outro->itemText(i);
            QStringList meus;
            for (int i = 0; i < cbStatus->count(); ++i) meus << cbStatus->itemText(i);
            if (itens != meus) {
                const QSignalBlocker bloqueio(cbStatus);
                cbStatus->clear();
                cbStatus->addItems(itens);
                if (db::FieldLink* l = db::FieldLink::of(cbStatus)) l->refresh();
            }
        }
    // The identifier number: with sequential numbering, only for its right.
    if (core::datamGer().LeParametroLogico(s("IdentClienteSequencial")) && !complementoBloqueado(edtRefCliente))
        edtRefCliente->setEnabled(ui_common::acessoPermitido(core::access::PastaIdentCliente, false));
    // The status lock also holds before any sector rule ran for this folder.
    HabilitaStatus();
    mostraPolo();
    atualizaCalendario();
}

// ------------------------------------------------------------------------ handlers

void AbaComplemento::btnSetorClick()
{
    if (!editaPasta()) return;
    const bool insere = m_pastas.state() == db::DataSetState::Insert;
    const bool editando = m_pastas.isEditing();
    SituacaoSeletorSetor situacao;
    situacao.ativosNaEdicao = TemDiferenca(m_perfil, DiferencaPasta::ComplementoSetorAtivoNaEdicao);
    if (!situacao.ativosNaEdicao) {
        db::Database db = m_pastas.database();
        situacao.custoInativo = SetorCustoInativoPermitido(db);
    }
    situacao.insere = insere;
    situacao.editando = editando;
    const QString operacao = OperacaoSeletorSetor(situacao);
    ui_common::PedidoSeletor pedido;
    pedido.operacao = operacao;
    pedido.atual = valorPasta("Setor");
    const std::optional<QString> setor = ui_common::escolheCodigos(pedido);
    if (!setor) return;
    m_pastas.setValue(s("Setor"), setor->isEmpty() ? QVariant() : QVariant(*setor));
    if (edtSetor->isEnabled() && edtSetor->isVisible()) edtSetor->setFocus();
}

void AbaComplemento::saiSetor()
{
    if (!m_pastas.isActive() || !m_pastas.isEditing()) return;
    const QString setor = valorPasta("Setor").trimmed();
    if (m_pastas.findField(s("Setor_ext")))
        m_pastas.setValue(s("Setor_ext"), setor.isEmpty() ? QVariant() : QVariant(core::BuscaDescricao(setor, 4)));
    if (ajustaSetor) ajustaSetor();
}

void AbaComplemento::statusEscolhido(const QString& status)
{
    if (!TemDiferenca(m_perfil, DiferencaPasta::PastaInativaDataSaida)) return;
    if (!m_pastas.isActive() || !m_pastas.isEditing()) return;
    m_pastas.setValue(s("Dt_Saida"),
                      status == QLatin1String("Inativa") ? QVariant(QDateTime::currentDateTime()) : QVariant());
}

void AbaComplemento::saiStatus()
{
    if (!temRegistro()) return;
    m_pastas.estado.pastaBloqueada = statusBloqueado(valorPasta("Status"));
    m_pastas.estado.processoEncerrado = false;
}

void AbaComplemento::HabilitaStatus()
{
    db::Database db = m_pastas.database();
    const bool permitidoStatus =
        !AjusteLigado(db, "Seg_AltaPastas") || ui_common::acessoPermitido(core::access::PastaStatus, false);
    QList<QWidget*> controles{cbStatus};
    if (QWidget* pastas = m_tela.paginaAba(s("Pastas")))
        if (auto* outro = pastas->findChild<QComboBox*>(s("cbStatus"))) controles << outro;
    if (QWidget* processo = m_tela.paginaAba(s("Processo")))
        if (auto* grupo = processo->findChild<QGroupBox*>(s("DBRadioGroup1"))) controles << grupo;
    for (QWidget* w : controles)
        if (w && !complementoBloqueado(w)) w->setEnabled(permitidoStatus);
}

void AbaComplemento::aplicaMoedaPadrao()
{
    if (m_pastas.isActive() && m_pastas.isEditing()) AplicaMoedaPadrao(m_pastas, nullptr, false);
}

void AbaComplemento::dataEntradaEscolhida(const QDate& dia)
{
    if (!m_pastas.isActive() || m_pastas.recordCount() == 0 || !dia.isValid()) return;
    if (!m_pastas.isEditing()) m_pastas.edit();
    if (m_pastas.isEditing()) m_pastas.setValue(s("Dt_Cad"), QDateTime(dia, QTime(0, 0)));
}

void AbaComplemento::entraTipoCaso() { m_tipoCasoAoEntrar = valorPasta("TipoCaso"); }

void AbaComplemento::saiTipoCaso()
{
    if (!TemDiferenca(m_perfil, DiferencaPasta::ComplementoTipoPorPrefixo)) return;
    const QString tipoCaso = valorPasta("TipoCaso");
    if (tipoCaso == m_tipoCasoAoEntrar) return;
    m_tipoCasoAoEntrar = tipoCaso;
    if (editaPasta()) m_pastas.setValue(s("TipoP"), QVariant());
    m_prefixoTipo = tipoCaso.trimmed();
}

void AbaComplemento::btnHistoricoFasesClick()
{
    const QString pasta = valorPasta("Codigo_Comp");
    if (!m_pastas.isActive() || m_pastas.recordCount() == 0 || pasta.isEmpty()) return;
    TelaHistoricoPasta* historico = nullptr;
    if (QWidget* w = ui_common::createScreenWith(s("TfrmHistFasePasta"), m_pagina, historico)) {
        historico->inicia(pasta);
        ui_common::showModal(w);
    }
}

void AbaComplemento::btnHistoricoWorkflowClick()
{
    const QString pasta = valorPasta("Codigo_Comp");
    if (!m_pastas.isActive() || m_pastas.recordCount() == 0 || pasta.isEmpty()) return;
    TelaHistoricoPasta* historico = nullptr;
    if (QWidget* w = ui_common::createScreenWith(s("TfrmHistWorkFlow"), m_pagina, historico)) {
        historico->inicia(pasta);
        ui_common::showModal(w);
    }
}

bool AbaComplemento::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type t = event->type();
    // The list's own drop-down taking the focus is not leaving it.
    if ((t == QEvent::FocusOut || t == QEvent::FocusIn) &&
        static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason)
        return QObject::eventFilter(watched, event);
    if (t == QEvent::FocusOut) {
        if (watched == cbStatus || watched == cbAtivoPassivo) ui::executa(this, [this] { saiStatus(); });
        if (watched == cbTipoP) ui::executa(this, [this] { aplicaMoedaPadrao(); });
        if (watched == cbTipoCaso) ui::executa(this, [this] { saiTipoCaso(); });
    } else if (t == QEvent::FocusIn) {
        if (watched == cbTipoCaso) entraTipoCaso();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace lavrix::folders
