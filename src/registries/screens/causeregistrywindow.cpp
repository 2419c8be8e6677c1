#include "registries/screens/causeregistrywindow.h"

#include "core/access/access.h"
#include "core/session.h"
#include "platform/ui/prompt.h"
#include "registries/rules/causas_regras.h"
#include "ui_common/grids/grid.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace lavrix::registries {

namespace {

ClassicRegistryWindow::Config configCausa(const CauseRegistryWindow::Nomes& n)
{
    ClassicRegistryWindow::Config c;
    c.objectName = n.objectName;
    c.titulo = n.titulo;
    c.tabela = n.tabela;
    c.chave = {n.campoId};
    c.campoCodigo = n.campoCodigo;
    c.resultado = ClassicRegistryWindow::Resultado::ArvoreCodigos;
    c.pesquisa = ClassicRegistryWindow::AreaPesquisa::Aba;
    c.abaDados = n.abaDados;
    c.selecao = QStringLiteral("SELECT %1, %2, Descricao, Status, "
                               "CASE WHEN Status = 1 THEN 'Ativo' ELSE 'Inativo' END AS Status_Ext FROM %3")
                    .arg(n.campoId, n.campoCodigo, n.tabela);
    c.enterAvanca = false;
    c.abreAoMostrar = true;
    // The real-causes window keeps the screen rules off.
    c.regrasTela = n.objectName != QLatin1String("TForm_Causa_Real");
    return c;
}

} // namespace

CauseRegistryWindow::CauseRegistryWindow(const Nomes& nomes, QWidget* parent)
    : ClassicRegistryWindow(configCausa(nomes), parent), m_nomes(nomes)
{
    pesquisaTexto(QStringLiteral("edtPesqCodigo"), QStringLiteral("Código"), nomes.campoCodigo, Busca::Inicio);
    pesquisaTexto(QStringLiteral("edtPesqDescricao"), QStringLiteral("Descrição"), QStringLiteral("Descricao"),
                  Busca::Contem);
    pesquisaStatus(QStringLiteral("cbStatus"), QStringLiteral("Status"), QStringLiteral("Status"));
    ordenacao(QStringLiteral("Listar por"),
              {{nomes.rotuloOrdemCodigo, nomes.campoCodigo}, {nomes.rotuloOrdemDescricao, QStringLiteral("Descricao")}});
    btnProcura->setText(QStringLiteral("&Pesquisar"));

    edtCodigo = campoTexto(QStringLiteral("edtCodigo"), QStringLiteral("Código"), nomes.campoCodigo, 0, 0, 1, 15);
    edtDescricao = campoTexto(QStringLiteral("edtDescricao"), nomes.rotuloDescricao, QStringLiteral("Descricao"), 1, 0,
                              3, 250);
    chkAtivo = campoMarca(QStringLiteral("chkAtivo"), QStringLiteral("Ativo"), QStringLiteral("Status"), 2, 1);

    coluna(nomes.campoCodigo, nomes.tituloCodigoArvore, 130);
    coluna(QStringLiteral("Descricao"), QStringLiteral("Descrição"), 330);
    coluna(QStringLiteral("Status_Ext"), QStringLiteral("Status"), 80);

    qry->afterOpen = [this](db::RecordSet& r) {
        if (db::Field* f = r.findField(m_nomes.campoId)) f->setAutoIncrement(true);
        if (db::Field* f = r.findField(QStringLiteral("Status_Ext"))) f->setInUpdate(false);
    };
}

void CauseRegistryWindow::novoRegistro(db::RecordSet& rs) { rs.setValue(QStringLiteral("Status"), 1); }

bool CauseRegistryWindow::validaGravacao(db::RecordSet& rs)
{
    const QString codigo = rs.value(m_nomes.campoCodigo).toString().trimmed();
    if (codigo.isEmpty()) {
        ui::warning(QStringLiteral("Favor preencher o Código!"));
        edtCodigo->setFocus();
        return false;
    }
    const QString aviso = AvisoCodigoCausaDuplicado(core::database(), m_nomes.tabela, m_nomes.campoId,
                                                    m_nomes.campoCodigo, codigo, rs.value(m_nomes.campoId));
    if (!aviso.isEmpty()) {
        ui::warning(aviso);
        return false;
    }
    // An unset status is an inactive cause.
    if (rs.value(QStringLiteral("Status")).isNull()) rs.setValue(QStringLiteral("Status"), 0);
    return true;
}

bool CauseRegistryWindow::podeApagar()
{
    if (!core::PodeAlterarDadosAdm()) return false;
    const QString aviso = guardaExclusao();
    if (!aviso.isEmpty()) {
        ui::warning(aviso);
        return false;
    }
    return true;
}

void CauseRegistryWindow::estadoMudou()
{
    ClassicRegistryWindow::estadoMudou();
    // The tree follows the rows only while nothing is being typed.
    grade->setEnabled(!qry->isEditing());
}

} // namespace lavrix::registries
