/*
 * Shows a folder's Rirod_Trabalhista rows in a read-only grid and routes the insert, edit and
 * delete commands. The constructor prepares the query, builds the page when the screen has one and
 * registers carrega as the tab's loader. carrega binds the folder code and opens m_lista, the
 * record set that the grid shows and from which edit and delete take their id. Each command asks
 * m_tela for the current folder at the moment of the click, and recarrega then reads the list
 * again.
 */
#include "folders/tabs/abatrabalhista.h"

#include "core/services/segurancaregistro.h"
#include "folders/screen/botoespainelaba.h"
#include "folders/record/contextopasta.h"
#include "folders/record/tpastas.h"
#include "folders/tabs/trabalhistapasta.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telapastastrabalhista.h"
#include "platform/text/texthelpers.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;

} // namespace

AbaTrabalhista::AbaTrabalhista(ContextoPasta& tela, QObject* parent) : QObject(parent), m_tela(tela)
{
    m_lista.setDatabase(tela.pastas().database());
    m_lista.setSql(s("SELECT id, numero_matricula, data_admissao, data_demissao, valor_total, valor_liquido "
                     "FROM Rirod_Trabalhista WHERE codigo_comp = :pasta ORDER BY id"));
    m_lista.setReadOnly(true);
    // Without this page m_pagina and m_grade stay null, yet the loader below is still registered
    // and m_lista can still be filled.
    if (QWidget* pagina = tela.paginaAba(s("Trabalhista"))) monta(pagina);
    tela.registraRamoAba(s("Trabalhista"), [this](const QString& p) { return carrega(p); });
}

AbaTrabalhista::~AbaTrabalhista() = default;

void AbaTrabalhista::monta(QWidget* pagina)
{
    m_pagina = pagina;
    auto* v = qobject_cast<QVBoxLayout*>(pagina->layout());
    // A widget holds one layout at a time, so an existing vertical layout is reused and a new one
    // is made only when there is none.
    if (!v) v = new QVBoxLayout(pagina);
    auto* linha = new QHBoxLayout;
    auto* inserir = BotaoNaLinha(linha, pagina, "btnInserirTrabalhista", "Inserir");
    auto* editar = BotaoNaLinha(linha, pagina, "btnEditarTrabalhista", "Editar");
    auto* apagar = BotaoNaLinha(linha, pagina, "btnApagarTrabalhista", "Apagar");
    linha->addStretch(1);
    v->addLayout(linha);
    m_grade = new ui_common::Grid(pagina);
    m_grade->setObjectName(s("grdTrabalhista"));
    ui_common::bindGrid(m_grade, &m_lista,
                        {{s("id"), s("ID"), 60},
                         {s("numero_matricula"), s("Número Matrícula"), 140},
                         {s("data_admissao"), s("Data Admissão"), 110},
                         {s("data_demissao"), s("Data Demissão"), 110},
                         {s("valor_total"), s("Valor Total"), 110},
                         {s("valor_liquido"), s("Valor Liquído"), 110}});
    v->addWidget(m_grade, 1);
    ui::conecta(inserir, &QPushButton::clicked, this, [this] { btnInserirClick(); });
    ui::conecta(editar, &QPushButton::clicked, this, [this] { btnEditarClick(); });
    ui::conecta(apagar, &QPushButton::clicked, this, [this] { btnApagarClick(); });
}

bool AbaTrabalhista::carrega(const QString& pasta)
{
    // The list is closed before the parameter changes, so that open below runs the query for the
    // new folder.
    if (m_lista.isActive()) m_lista.close();
    m_pasta = pasta;
    // An empty code leaves the list closed, and edit and delete then stop at their isActive check.
    if (pasta.isEmpty()) return true;
    m_lista.setParam(s("pasta"), pasta);
    m_lista.open();
    for (const char* data : {"data_admissao", "data_demissao"})
        if (db::Field* f = m_lista.findField(s(data))) f->setDisplayFormat(s("dd/MM/yyyy"));
    for (const char* valor : {"valor_total", "valor_liquido"})
        if (db::Field* f = m_lista.findField(s(valor))) f->setDisplayFormat(s("#,##0.00"));
    return true;
}

void AbaTrabalhista::recarrega() { carrega(m_tela.pastaAtual()); }

void AbaTrabalhista::abreDialogo(const std::function<void(ui_common::TelaPastasTrabalhista&)>& pedido)
{
    ui_common::TelaPastasTrabalhista* dialogo = nullptr;
    if (QWidget* w = ui_common::createScreenWith(s("TFrm_Pastas_Trabalhista"), m_pagina, dialogo)) {
        // The request runs before the dialog is shown, so the record is already chosen when the
        // user sees it.
        pedido(*dialogo);
        ui_common::showModal(w);
    }
    // Reloads whatever the outcome of the dialog, since the result of showModal is not consulted.
    recarrega();
}

void AbaTrabalhista::btnInserirClick()
{
    const QString pasta = m_tela.pastaAtual();
    if (pasta.isEmpty() || !core::PodeMovimentarPasta(pasta, true)) return;
    const QString idPasta = m_tela.pastas().value(s("id_pasta")).toString();
    // Capturing by reference works because abreDialogo calls the request before it returns, while
    // pasta and idPasta still exist.
    abreDialogo([&](ui_common::TelaPastasTrabalhista& d) { d.insereRegistro(pasta, idPasta); });
}

void AbaTrabalhista::btnEditarClick()
{
    const QString pasta = m_tela.pastaAtual();
    if (pasta.isEmpty() || !core::PodeMovimentarPasta(pasta, true)) return;
    if (!m_lista.isActive() || m_lista.isEmpty()) return;
    // The id is copied out first, because the reload at the end of abreDialogo closes m_lista.
    const QString id = m_lista.value(s("id")).toString();
    abreDialogo([&](ui_common::TelaPastasTrabalhista& d) { d.abreRegistro(pasta, id); });
}

void AbaTrabalhista::btnApagarClick()
{
    const QString pasta = m_tela.pastaAtual();
    if (pasta.isEmpty() || !core::PodeMovimentarPasta(pasta, true)) return;
    if (!m_lista.isActive() || m_lista.isEmpty()) return;
    if (!ui::confirm(s("Deseja realmente excluir o registro ?"), s("** ATENÇÃO **"), ui::PromptKind::Warning)) return;
    db::Database db = m_lista.database();
    ExcluiRegistroTrabalhista(db, m_lista.value(s("id")).toInt(), m_pagina ? m_pagina->window() : nullptr);
    recarrega();
}

} // namespace lavrix::folders
