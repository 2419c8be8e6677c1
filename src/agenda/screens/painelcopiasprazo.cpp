/*
 * Lists and edits the lawyers who receive a copy of one agenda entry. The entry is not stored
 * here: m_entrada is asked for it when it is needed, while carrega opens the rows for the number
 * it is given. An insert appends a row to m_copias and puts a combo box in its cell; grava checks
 * and saves that row, and encerraEdicao ends the edit after a save, a refusal or a cancel.
 * m_editando is the state the buttons follow, and edicaoMudou and copiasMudaram tell the owner
 * when to adjust the buttons or read the rows again.
 */
#include "agenda/screens/painelcopiasprazo.h"

#include "agenda/data/consultasagenda.h"
#include "agenda/data/tdm_agenda.h"
#include "agenda/rules/copiasprazo.h"
#include "agenda/rules/listaspainel.h"
#include "agenda/screens/controlesagenda.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/grids/grid.h"
#include "ui_common/listarestrita.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::agenda {

namespace {

using ::lavrix::text::s;

// The lawyer's status, as the screen fills the copy lawyers.
constexpr int kPapelStatusCopia = Qt::UserRole + 1;

} // namespace

PainelCopiasPrazo::PainelCopiasPrazo(QWidget* parent) : QWidget(parent)
{
    auto* l = new QVBoxLayout(this);
    m_legenda = new QLabel;
    m_legenda->setObjectName(s("lblCopiaPara"));
    l->addWidget(m_legenda);
    // The copies of the focused entry, written through the safe save; the
    // lawyer's name is looked up in the agenda module's copy list.
    m_copias = new db::RecordSet(this);
    m_copias->setObjectName(s("QryCC"));
    m_copias->setSql(SqlCopiasPrazo());
    m_copias->setUpdateTable(s("Rirod_Copia_prazo"), {s("Ident_CC")});
    m_copias->addField(s("Ident_CC"), db::ColumnType::Integer).setAutoIncrement().setVisible(false);
    m_copias->addField(s("Ident_Agenda"), db::ColumnType::Integer).setVisible(false);
    m_copias->addField(s("Advogado"), db::ColumnType::Text, 14).setVisible(false).setDisplayLabel(s("Código"));
    // With the module or its list closed the name is read from the database instead. A row just
    // appended has no code yet and shows no name.
    m_copias->addLookupField(s("NomeAdvogado"), db::ColumnType::Text, s("Advogado"), [](const QVariant& codigo) {
          if (codigo.toString().isEmpty()) return QVariant();
          if (TDM_Agenda* dm = TDM_Agenda::instancia(); dm && dm->TAdvogado_Copia->isActive())
              return dm->TAdvogado_Copia->lookup(s("Codigo"), {codigo}, s("Nome"));
          return NomeDoAdvogado(core::database(), codigo.toString());
      }).setDisplayLabel(s("Advogado"));
    // Stamps the new row with the entry's number, so the save ties the copy to the entry in focus
    // at the append.
    m_copias->onNewRecord = [this](db::RecordSet& rs) { rs.setValue(s("Ident_Agenda"), m_entrada ? m_entrada().ident : 0); };
    core::DefineChaveGravacao(*m_copias, s("Ident_CC"));
    auto* botoes = new QHBoxLayout;
    m_insere = NovoBotaoAgenda(botoes, "bbtInsere", "Inserir", "Novo registro");
    m_grava = NovoBotaoAgenda(botoes, "bbtGravar", "Gravar", "Grava Alterações");
    m_cancela = NovoBotaoAgenda(botoes, "bbtCancelar", "Cancelar", "Cancela Alterações");
    m_apaga = NovoBotaoAgenda(botoes, "bbtApagar", "Apagar", "Apaga Registro");
    // The copy lawyers; a new copy row's cell offers them.
    m_advogados = NovaListaAgenda(s("cmbAdvogadoCopia"));
    // This list stays hidden: it only holds the items that insere copies into a new row's cell.
    m_advogados->setParent(this);
    m_advogados->setVisible(false);
    botoes->addStretch();
    // The navigator over the copy rows.
    m_navegador = new QWidget;
    m_navegador->setObjectName(s("DBNavigator1"));
    auto* nav = new QHBoxLayout(m_navegador);
    nav->setContentsMargins(0, 0, 0, 0);
    struct Passo {
        const char* nome;
        const char* texto;
        const char* dica;
        int passo; // -2 first, -1 previous, 1 next, 2 last
    };
    for (const Passo& p : {Passo{"nbFirst", "|<", "Primeiro", -2}, Passo{"nbPrior", "<", "Anterior", -1},
                           Passo{"nbNext", ">", "Próximo", 1}, Passo{"nbLast", ">|", "Último", 2}}) {
        auto* b = new QToolButton;
        b->setObjectName(s(p.nome));
        b->setText(s(p.texto));
        b->setToolTip(s(p.dica));
        nav->addWidget(b);
        const int passo = p.passo;
        ui::conecta(b, &QToolButton::clicked, this, [this, passo] {
            QAbstractItemModel* m = m_grade->gridModel();
            const int n = m->rowCount();
            if (n == 0) return;
            // Without a current row, row 0 is the starting point, so next goes to row 1. The clamp
            // keeps the ends in place: with 5 rows and row 4 current, next gives clamp(5, 0, 4),
            // which is 4.
            const int atual = m_grade->currentIndex().isValid() ? m_grade->currentIndex().row() : 0;
            const int linha = passo == -2 ? 0 : passo == 2 ? n - 1 : std::clamp(atual + passo, 0, n - 1);
            m_grade->setCurrent(m->index(linha, 0));
        });
    }
    botoes->addWidget(m_navegador);
    l->addLayout(botoes);
    m_grade = new ui_common::Grid(this);
    m_grade->setObjectName(s("cxGridCopia"));
    m_grade->setSourceModel(new db::RecordSetModel(m_copias, this));
    if (const int c = m_grade->columnByField(s("NomeAdvogado")); c >= 0)
        m_grade->updateColumn(c, [](ui_common::GridColumn& col) { col.width = 360; });
    l->addWidget(m_grade);
    ui::conecta(m_insere, &QPushButton::clicked, this, [this] { insere(); });
    ui::conecta(m_grava, &QPushButton::clicked, this, [this] { grava(); });
    ui::conecta(m_cancela, &QPushButton::clicked, this, [this] { cancela(); });
    ui::conecta(m_apaga, &QPushButton::clicked, this, [this] { apaga(); });
}

void PainelCopiasPrazo::setLegenda(const QString& texto) { m_legenda->setText(texto); }

void PainelCopiasPrazo::setRotuloAdvogado(const QString& rotulo)
{
    if (db::Field* f = m_copias->findField(s("NomeAdvogado"))) f->setDisplayLabel(rotulo);
    if (const int c = m_grade->columnByField(s("NomeAdvogado")); c >= 0)
        m_grade->updateColumn(c, [rotulo](ui_common::GridColumn& col) { col.caption = rotulo; });
}

void PainelCopiasPrazo::carrega(const QVariant& ident)
{
    // Closing first means a null number leaves the page without rows instead of showing those of
    // the previous entry.
    m_copias->close();
    if (ident.isNull()) return;
    m_copias->setDatabase(core::database());
    m_copias->setParam(s("Ident"), ident);
    m_copias->open();
}

void PainelCopiasPrazo::ajustaBotoes(bool temPrazos)
{
    m_insere->setEnabled(temPrazos && !m_editando);
    m_apaga->setEnabled(temPrazos && !m_editando);
    m_grava->setEnabled(temPrazos && m_editando);
    m_cancela->setEnabled(temPrazos && m_editando);
    m_navegador->setEnabled(temPrazos && !m_editando);
}

void PainelCopiasPrazo::bloqueia()
{
    // ajustaBotoes sets the first four of these buttons again, so a lock has to be applied after
    // it to last.
    for (QWidget* w : {static_cast<QWidget*>(m_insere), static_cast<QWidget*>(m_grava), static_cast<QWidget*>(m_cancela),
                       static_cast<QWidget*>(m_apaga), static_cast<QWidget*>(m_advogados)})
        w->setEnabled(false);
}

// Whether the user may insert, change or delete copy rows of the entry.
QString PainelCopiasPrazo::recusaEdicao() const
{
    const EntradaCopias e = m_entrada ? m_entrada() : EntradaCopias();
    PrazoDaCopia p{e.ident, e.advogado, e.advogadoOr, {}, e.unidade};
    // The entry's sector is worked out from its folder, while the user's sector comes ready in
    // e.setorUsuario. An empty result means the edit is allowed.
    p.setor = SetorDaPasta(core::database(), e.pasta);
    UsuarioCopia u{core::session().lawyerCode, e.setorUsuario, e.unidadeUsuario, e.novaRegraPrazos,
                   ui_common::acessoPermitido(QString::fromLatin1(core::access::AgendaOutroSetorMervot), false),
                   ui_common::acessoPermitido(QString::fromLatin1(core::access::AgendaAdministrador), false)};
    return RecusaEdicaoCopia(p, u, e.instalacao);
}

void PainelCopiasPrazo::insere()
{
    const int ident = m_entrada ? m_entrada().ident : 0;
    if (ident <= 0) return;
    const QString recusa = recusaEdicao();
    if (!recusa.isEmpty()) {
        ui::error(recusa);
        return;
    }
    const bool somenteAtivos = core::datamGer().LeParametroLogico(s("ListaSomenteAdvAtivos"));
    // Reopens the rows when they are closed or belong to another entry: with Ident 10 loaded and
    // 12 in focus, the append would otherwise land among the rows of 10.
    if (!m_copias->isActive() || m_copias->param(s("Ident")).toInt() != ident) {
        m_copias->close();
        m_copias->setDatabase(core::database());
        m_copias->setParam(s("Ident"), ident);
        m_copias->open();
    }
    m_copias->append();
    m_editando = true;
    // The new row's lawyer cell holds a pick list of the copy lawyers.
    auto* celula = NovaListaAgenda(s("cmbAdvogadoCopiaCelula"));
    // addItem carries the caption and the code; the status has its own role and must be copied
    // apart, as the filter below reads it.
    for (int i = 0; i < m_advogados->count(); ++i) {
        celula->addItem(m_advogados->itemText(i), m_advogados->itemData(i));
        celula->setItemData(i, m_advogados->itemData(i, kPapelStatusCopia), kPapelStatusCopia);
    }
    // Nothing is chosen beforehand, so a save without a choice finds an empty code and is turned
    // down in grava.
    celula->setCurrentIndex(-1);
    if (somenteAtivos)
        celula->setFiltro([celula](int i) { return celula->itemData(i, kPapelStatusCopia).toString() == QLatin1String("Ativo"); });
    // activated fires on the user's choice, not on setCurrentIndex, so filling the combo writes
    // nothing. The editing check covers a choice that arrives after the row was saved or
    // cancelled.
    connect(celula, &QComboBox::activated, this, [this, celula] {
        ui::executa(this, [&] {
            if (m_copias->isEditing())
                m_copias->setValue(s("Advogado"), celula->currentIndex() < 0 ? QVariant() : celula->currentData());
        });
    });
    m_celula = celula;
    QAbstractItemModel* modelo = m_grade->gridModel();
    const QModelIndex indice = modelo->index(modelo->rowCount() - 1, std::max(m_grade->columnByField(s("NomeAdvogado")), 0));
    if (indice.isValid()) {
        m_grade->setCurrent(indice);
        // The view takes ownership of the combo here. In the other branch it is deleted by hand,
        // which also clears the QPointer m_celula, so encerraEdicao finds no dangling cell.
        m_grade->view()->setIndexWidget(indice, celula);
        celula->setFocus();
    } else {
        delete celula;
    }
    emit edicaoMudou();
}

// Ends the editing of a copy row: the row (when not written) and its cell's
// pick list go away.
void PainelCopiasPrazo::encerraEdicao()
{
    // The flag falls before the signal, so a slot that calls ajustaBotoes already sees the edit as
    // over.
    m_editando = false;
    if (m_celula) {
        m_celula->hide();
        m_celula->deleteLater();
    }
    if (m_copias->isEditing()) m_copias->cancel();
    emit edicaoMudou();
}

void PainelCopiasPrazo::grava()
{
    if (!m_editando || !m_copias->isEditing()) return;
    const QString advogado = m_copias->value(s("Advogado")).toString();
    // The row stays open here, unlike on a refusal by VerificaCopia, so the user can still choose.
    if (advogado.isEmpty()) {
        ui::warning(s("Escolha o advogado em cópia."));
        return;
    }
    const EntradaCopias e = m_entrada ? m_entrada() : EntradaCopias();
    PrazoDaCopia p{e.ident, e.advogado, e.advogadoOr, {}, {}};
    const RecusaCopia r = VerificaCopia(core::database(), p, advogado);
    if (!r.empty()) {
        // The edit ends before the message appears, so the refused row is already gone while the
        // user reads it.
        encerraEdicao();
        if (r.aviso)
            ui::warning(r.mensagem);
        else
            ui::error(r.mensagem);
        return;
    }
    if (!core::SalvaDataSet(*m_copias, s("Rirod_Copia_prazo"))) return;
    // The edit must be over before copiasMudaram, since carrega closes the set and would do so
    // with a row still open for editing.
    encerraEdicao();
    emit copiasMudaram();
}

void PainelCopiasPrazo::cancela() { encerraEdicao(); }

void PainelCopiasPrazo::apaga()
{
    if (!m_copias->isActive() || m_copias->isEmpty()) {
        ui::warning(s("Não há registro selecionado para exclusão."));
        return;
    }
    // Deleting a copy asks the same right as adding one.
    const QString recusa = recusaEdicao();
    if (!recusa.isEmpty()) {
        ui::error(recusa);
        return;
    }
    if (!ui::confirm(s("Deseja apagar o recebimento de copia do prazo para este advogado?"))) return;
    const QModelIndex atual = m_grade->currentIndex();
    int linha = 0;
    // The grid can order rows differently from the set, so the model is asked for the source row;
    // without a current row it is 0. The clamp holds the result to the set: with 3 records, 7
    // becomes 2.
    if (atual.isValid()) linha = m_grade->gridModel()->data(atual, ui_common::GridModel::SourceRowRole).toInt();
    m_copias->setRow(std::clamp(linha, 0, m_copias->recordCount() - 1));
    core::ApagaDataSet(*m_copias);
    emit copiasMudaram();
}

} // namespace lavrix::agenda
