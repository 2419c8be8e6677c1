/*
 * Builds the labour filter panel from one table and turns the filled controls into a
 * FiltroTrabalhista. The constructor makes a control, label and clear button for each row of
 * kDefinicoes and records the control in m_criterios, which the other methods work from:
 * ConfiguraListas picks the lookup combos out of it, ETrabalhista reads it in order and LimpaTudo
 * empties its controls. A non-empty campo marks a lookup list throughout. The owner learns of a
 * full clear or a cancel through signals.
 */
#include "folders/search/tfrm_pesquisa_trabalhista.h"

#include "core/session.h"
#include "folders/screen/botoespainelaba.h"
#include "folders/tabs/lookupstrabalhistas.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/decoracao.h"
#include "ui_common/regrastela.h"
#include "platform/text/texthelpers.h"

#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;

enum class Tipo { Lista, SimNao, Data, Texto };

struct Definicao {
    CriterioTrabalhista criterio;
    const char* legenda;
    const char* nome;
    Tipo tipo;
    // Must stay empty for the other kinds: a non-empty campo makes ConfiguraListas and
    // ETrabalhista cast the control to QComboBox unchecked.
    const char* campo = ""; // lists: the labour record's column
};

using C = CriterioTrabalhista;
// Row order is both the layout order and the order of the criteria returned. Each list's campo
// must be unique, since ConfiguraListas keys its map by it and a repeated one would displace the
// earlier combo.
const Definicao kDefinicoes[] = {
    {C::Funcao, "Função", "cbxFuncao", Tipo::Lista, "codigo_funcao"},
    {C::TipoContratacao, "Tipo Contratação", "cbxTipoContratacao", Tipo::Lista, "codigo_tipo_contratacao"},
    {C::Empregador, "Empregador", "cbxEmpregador", Tipo::Lista, "codigo_empregador"},
    {C::ContratoAtivo, "Contrato Ativo", "cbxContratoAtivo", Tipo::Lista, "codigo_contratoativo"},
    {C::Perito, "Perito", "cbxPerito", Tipo::Lista, "codigo_perito"},
    {C::PeritoMedico, "Perito Médico", "cbxPeritoMedico", Tipo::Lista, "codigo_peritomedico"},
    {C::PeritoEngenheiro, "Perito Engenheiro", "cbxPeritoEngenheiro", Tipo::Lista, "codigo_peritoengenheiro"},
    {C::PeritoContabil, "Perito Contábil", "cbxPeritoContabil", Tipo::Lista, "codigo_peritocontabil"},
    {C::Laudo, "Laudo", "cbxLaudo", Tipo::Lista, "codigo_laudo"},
    {C::LaudoMedico, "Laudo Médico", "cbxLaudoMedico", Tipo::Lista, "codigo_laudomedico"},
    {C::LaudoEngenheiro, "Laudo Engenheiro", "cbxLaudoEngenheiro", Tipo::Lista, "codigo_laudoengenheiro"},
    {C::Caracterizacao, "Caracterização", "cbxCaracterizacao", Tipo::Lista, "codigo_caracterizacao"},
    {C::CapacidadeLaboral, "Capacidade laboral", "cbxCapacidadeLaboral", Tipo::Lista, "codigo_capacidadelaboral"},
    {C::JuizPrimeiraInstancia, "Juiz 1º Instância", "cbxJuizPrimeiraInsta", Tipo::Lista, "codigo_juiz_primeirainsta"},
    {C::RelatorSegundaInstancia, "Relator 2º Instância", "cbxRelatorSegundaInsta", Tipo::Lista,
     "codigo_relator_segundainsta"},
    {C::RelatorTS, "Relator de TS", "cbxRelatorTS", Tipo::Lista, "codigo_relator_TS"},
    {C::RelatorSTF, "Relator de STF", "cbxRelatorSTF", Tipo::Lista, "codigo_relator_STF"},
    {C::DataAdmissao, "Data Admissão", "edtDataAdmissao", Tipo::Data},
    {C::DataDemissao, "Data Demissão", "edtDataDemissao", Tipo::Data},
    {C::NumeroMatricula, "Número Matrícula", "edtNumeroMatricula", Tipo::Texto},
    {C::Nexo, "Nexo causal estabelecido ", "cbxNexo", Tipo::SimNao},
    {C::Responsabilidade, "Responsabilidade Estabelecida", "cbxResponsabilidade", Tipo::SimNao},
    {C::TestemunhaReclamadaNome, "Testemunha Reclamada Nome", "edtTestReclamadaNome", Tipo::Texto},
    {C::TestemunhaReclamadaCpf, "Testemunha Reclamada CPF", "edtTestReclamadaCPF", Tipo::Texto},
    {C::TestemunhaReclamanteNome, "Testemunha Reclamante Nome", "edtTestReclamanteNome", Tipo::Texto},
    {C::TestemunhaReclamanteCpf, "Testemunha Reclamante CPF", "edtTestReclamanteCPF", Tipo::Texto},
    {C::Setor, "Setor", "cbxSetor", Tipo::Lista, "Codigo_Setor_Trabalhista"},
    {C::SubSetor, "Sub Setor", "cbxSubSetor", Tipo::Lista, "codigo_subsetor_trabalhista"},
    {C::AgentesInsalubres, "Agentes Insalubres", "cbxAgentesInsalubres", Tipo::Lista, "codigo_agenteinsalubre"},
    {C::AgentesPericulosos, "Agentes Periculosos", "cbxAgentesPericulosos", Tipo::Lista, "Codigo_AgentePeric"},
};

} // namespace

TFrm_Pesquisa_Trabalhista::TFrm_Pesquisa_Trabalhista(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("Frm_Pesquisa_Trabalhista"));
    setWindowTitle(s("Filtro Aba Trabalhista"));

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    auto* rolagem = new QScrollArea(this);
    rolagem->setObjectName(s("sbxTrabalhista"));
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    auto* painel = new QWidget(rolagem);
    painel->setObjectName(s("pnlCriterios"));
    auto* grade = new QGridLayout(painel);
    rolagem->setWidget(painel);
    raiz->addWidget(rolagem, 1);

    // Two columns of criteria, in the panel's order.
    const int n = int(std::size(kDefinicoes));
    // Rounds up so the first column takes the odd one: the 30 rows here give 15 and 15, and 31
    // would give 16 and 15.
    const int porColuna = (n + 1) / 2;
    for (int i = 0; i < n; ++i) {
        const Definicao& d = kDefinicoes[i];
        QWidget* controle = nullptr;
        switch (d.tipo) {
        case Tipo::Lista: {
            auto* c = new QComboBox(painel);
            // The blank item with no key means no choice; limpa recognises it by its empty text.
            c->addItem(QString(), QVariant());
            c->setMinimumContentsLength(14);
            // Width follows the 14 characters set above, not the longest name loaded, so long
            // names do not stretch the column.
            c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            controle = c;
            break;
        }
        case Tipo::SimNao: {
            auto* c = new QComboBox(painel);
            c->addItems({s("Sim"), s("Não")});
            // addItems has selected "Sim"; without the reset an untouched combo would count as a
            // criterion.
            c->setCurrentIndex(-1);
            controle = c;
            break;
        }
        case Tipo::Data: {
            auto* e = new QLineEdit(painel);
            // ETrabalhista tells date boxes from text boxes by this tag alone.
            e->setProperty("tag", int(ui_common::TagData));
            // With this mask an untouched box reads as "//", not as empty text, so a blank test
            // would not do for dates.
            e->setInputMask(s("00/00/0000;_"));
            controle = e;
            break;
        }
        case Tipo::Texto: controle = new QLineEdit(painel); break;
        }
        controle->setObjectName(QString::fromLatin1(d.nome));
        auto* legenda = new QLabel(s(d.legenda), painel);
        legenda->setBuddy(controle);
        QPushButton* limpaBotao = BotaoPequeno(("btnLimpa_" + QByteArray(d.nome)).constData(), painel);
        ui::conecta(limpaBotao, &QPushButton::clicked, this, [controle] { limpa(controle); });
        const int linha = i % porColuna;
        // Each criterion spans three grid columns: label, field and a gap. With 15 per column, i =
        // 14 sits at row 14, column 0, and i = 20 at row 5, column 3.
        const int coluna = (i / porColuna) * 3;
        grade->addWidget(legenda, linha, coluna);
        CampoComBotoes(grade, controle, {limpaBotao}, linha, coluna + 1);
        m_criterios << Criterio{d.criterio, controle, s(d.campo)};
    }
    grade->setColumnStretch(1, 1);
    grade->setColumnStretch(4, 1);
    grade->setColumnMinimumWidth(2, 16);
    // The empty row below the criteria takes the spare height and keeps them at the top.
    grade->setRowStretch(porColuna, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    auto* btnLimparTudo = new QPushButton(s("Limpar tudo"), this);
    btnLimparTudo->setObjectName(s("btnLimparTudo"));
    auto* btnCancelar = new QPushButton(s("Cancelar"), this);
    btnCancelar->setObjectName(s("btnCancelarFiltro"));
    botoes->addWidget(btnLimparTudo);
    botoes->addWidget(btnCancelar);
    raiz->addLayout(botoes);
    ui::conecta(btnLimparTudo, &QPushButton::clicked, this, [this] { LimpaTudo(); });
    ui::conecta(btnCancelar, &QPushButton::clicked, this, [this] { Cancela(); });

    // These run last: the lists need m_criterios filled, and the two screen-wide calls are given
    // the panel with its controls in place.
    ConfiguraListas();
    ui_common::ConfiguraComponentes(this);
    ui_common::AplicaRegrasTela(this);
}

// Gathers the lookup combos by column and leaves the loading to ConfigurarAbaTrabalhistaConsulta;
// the "Sim"/"Não" combos are left out, having no campo.
void TFrm_Pesquisa_Trabalhista::ConfiguraListas()
{
    QMap<QString, QComboBox*> listas;
    for (const Criterio& c : std::as_const(m_criterios))
        if (!c.campo.isEmpty()) listas.insert(c.campo, static_cast<QComboBox*>(c.controle));
    ConfigurarAbaTrabalhistaConsulta(core::database(), listas);
}

FiltroTrabalhista TFrm_Pesquisa_Trabalhista::ETrabalhista() const
{
    FiltroTrabalhista f;
    for (const Criterio& c : m_criterios) {
        // Tested first because lookup lists and "Sim"/"Não" are both QComboBox: the casts below
        // could not tell them apart.
        if (!c.campo.isEmpty()) {
            const QVariant chave = static_cast<QComboBox*>(c.controle)->currentData();
            if (chave.isValid() && !chave.isNull() && !chave.toString().isEmpty()) f.criterios.append({c.criterio, chave});
        } else if (auto* simNao = qobject_cast<QComboBox*>(c.controle)) {
            // The index itself is the value: 0 for "Sim", 1 for "Não", so the item order must not
            // change.
            if (simNao->currentIndex() >= 0) f.criterios.append({c.criterio, simNao->currentIndex()});
        } else if (auto* e = qobject_cast<QLineEdit*>(c.controle)) {
            if (e->property("tag").toInt() == int(ui_common::TagData)) {
                // An unfinished or impossible date, such as 31 February, gives an invalid QDate
                // and is left out without a message.
                const QDate d = QDate::fromString(e->text().trimmed(), s("dd/MM/yyyy"));
                if (d.isValid()) f.criterios.append({c.criterio, d});
            } else if (!e->text().trimmed().isEmpty()) {
                // Trimming serves the blank test only; the text is sent as typed.
                f.criterios.append({c.criterio, e->text()});
            }
        }
    }
    return f;
}

void TFrm_Pesquisa_Trabalhista::limpa(QWidget* controle)
{
    if (auto* e = qobject_cast<QLineEdit*>(controle)) {
        e->clear();
    } else if (auto* c = qobject_cast<QComboBox*>(controle)) {
        // A lookup list goes back to its empty first item; "Sim"/"Não" to no choice.
        c->setCurrentIndex(c->count() > 0 && c->itemText(0).isEmpty() ? 0 : -1);
    }
}

void TFrm_Pesquisa_Trabalhista::LimpaTudo()
{
    for (const Criterio& c : std::as_const(m_criterios)) limpa(c.controle);
    // Sent after the clearing, so a listener that calls ETrabalhista gets an empty filter.
    emit limpouTudo();
}

void TFrm_Pesquisa_Trabalhista::Cancela()
{
    // Sent while the panel still exists. Deletion is deferred because this runs inside the click
    // of a child button, which a direct delete would destroy in mid-signal.
    emit cancelado();
    hide();
    deleteLater();
}

} // namespace lavrix::folders
