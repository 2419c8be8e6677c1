#include "folders/screen/listagempastas.h"

#include "platform/dataset/recordset.h"
#include "shell/main/instalacao.h"
#include "ui_common/reports/cabecalhoempresa.h"
#include "ui_common/reports/relatorios.h"

#include "core/datamodule/tdatam_ger.h"
#include "folders/rules/diferencaspasta.h"
#include "platform/text/texthelpers.h"

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;

// The columns of the record the printout reads (the client's name as the
// list shows it).
const char* const kCampos[] = {"Codigo_Comp", "Cliente", "cliente_nome", "Descricao", "Status", "Dt_Cad",
                               "Advogado", "Setor", "ativopassivo", "NumPrc1", "Tribunal", "Comarca", "UF",
                               "OutraParte", "StatusPrc"};

} // namespace

OpcoesListagemPastas opcoesListagemDaSessao()
{
    OpcoesListagemPastas o;
    o.tipoInstalacao = shell::perfilAtual().Tipo;
    o.perfil = core::datamGer().instalacao();
    o.firma = ui_common::cabecalhoEmpresa();
    return o;
}

std::unique_ptr<report::BandedReport> ListagemPastas(const db::RecordSet& pastas, const OpcoesListagemPastas& o)
{
    const bool projetos = o.tipoInstalacao == 1;
    const bool ativoPassivo = TemDiferenca(o.perfil, DiferencaPasta::ListagemAtivoPassivo);
    auto rel = std::make_unique<report::BandedReport>();
    const QString titulo = projetos ? s("Listagem de Pastas/Projetos") : s("Listagem de Pastas/Processos");
    rel->setTitle(titulo);
    rel->setMargins({10, 10, 10, 10});
    const qreal w = rel->contentWidth();
    const QFont grande(s("Arial"), 12, QFont::Bold);

    QStringList campos;
    for (const char* c : kCampos) campos << QString::fromLatin1(c);
    auto dados = std::make_shared<report::TableData>(campos);
    dados->reserve(pastas.recordCount());
    for (int r = 0; r < pastas.recordCount(); ++r) {
        QVariantList linha;
        for (const QString& c : std::as_const(campos))
            linha << (pastas.findField(c) ? pastas.valueAt(r, c) : QVariant());
        dados->addRow(linha);
    }
    rel->setData(dados);

    report::Band& cab = rel->pageHeader();
    cab.height = 20;
    cab.label({0, 0, w, 6}, o.firma.name, grande, Qt::AlignHCenter | Qt::AlignVCenter);
    cab.label({0, 7, w, 7}, titulo, QFont(s("Arial"), 14, QFont::Bold), Qt::AlignHCenter | Qt::AlignVCenter);
    cab.label({w - 40, 14, 40, 4}, s("[DATE]"), QFont(s("Arial"), 7), Qt::AlignRight | Qt::AlignVCenter);
    cab.line(0, 19, w, 19, 0.4);

    // One block per folder: the section caption, the folder's data and,
    // below, its lawsuit data (the child band).
    report::Band& det = rel->detail();
    det.height = projetos ? 20 : 31;
    det.label({0, 1, w, 5}, projetos ? s("Dados da Pasta/Projeto") : s("Dados da Pasta/Processo"),
              QFont(s("Arial"), 9, QFont::Bold));
    det.line(0, 6, w, 6);
    const auto par = [&det](qreal x, qreal y, qreal larguraRotulo, qreal larguraValor, const QString& rotulo,
                            const QString& campo) -> std::pair<report::Element*, report::Element*> {
        report::Element& r = det.label({x, y, larguraRotulo, 4.5}, rotulo, QFont(s("Arial"), 8, QFont::Bold));
        report::Element& v = det.field({x + larguraRotulo, y, larguraValor, 4.5}, campo);
        return {&r, &v};
    };
    par(0, 7, 14, 40, s("Pasta:"), s("Codigo_Comp"));
    par(56, 7, 14, 30, s("Status:"), s("Status"));
    par(102, 7, 20, 25, s("Cadastro:"), s("Dt_Cad")).second->mask = s("dd/MM/yyyy");
    auto [rotuloAP, valorAP] = par(146, 7, 26, w - 172, s("Ativo/Passivo:"), s("ativopassivo"));
    rotuloAP->visible = ativoPassivo;
    valorAP->visible = ativoPassivo;
    par(0, 11.5, 14, 20, s("Cliente:"), s("Cliente"));
    det.field({36, 11.5, w - 36, 4.5}, s("cliente_nome"));
    par(0, 16, 20, w - 20, s("Descrição:"), s("Descricao"));
    if (!projetos) {
        par(0, 21, 18, 52, s("Processo:"), s("NumPrc1"));
        par(72, 21, 16, 20, s("Tribunal:"), s("Tribunal"));
        par(110, 21, 18, 40, s("Comarca:"), s("Comarca"));
        par(170, 21, 8, w - 178, s("UF:"), s("UF"));
        par(0, 25.5, 22, w - 22, s("Outra Parte:"), s("OutraParte"));
    }

    report::Band& soma = rel->summary();
    soma.height = 7;
    soma.label({0, 1, 35, 5}, s("Total de pastas:"), QFont(s("Arial"), 8, QFont::Bold));
    soma.count({35, 1, 20, 5}, Qt::AlignLeft | Qt::AlignVCenter);

    report::Band& rodape = rel->pageFooter();
    rodape.height = 8;
    rodape.line(0, 1, w, 1);
    rodape.label({0, 2, 30, 5}, s("Pag. [PAGE] de [PAGES]"), QFont(s("Arial"), 7));
    rodape.label({30, 2, w - 60, 5}, o.firma.addressLine, QFont(s("Arial"), 7), Qt::AlignHCenter | Qt::AlignVCenter);
    return rel;
}

void ImprimeListagemPastas(const db::RecordSet& pastas)
{
    if (!pastas.isActive() || pastas.recordCount() == 0) return;
    auto rel = ListagemPastas(pastas, opcoesListagemDaSessao());
    ui_common::ExibeRelatorio(*rel, rel->title());
}

} // namespace lavrix::folders
