#include "reports/data/catalogos.h"

#include "reports/data/definicoescatalogos.h"

#include <algorithm>

namespace lavrix::reports {

namespace {

const std::vector<definicoes::DefinicaoCampo>& definicoesDa(VisaoRelatorio v)
{
    switch (v) {
    case VisaoRelatorio::Pastas: return definicoes::camposPastas();
    case VisaoRelatorio::Movimentacoes: return definicoes::camposMovimentacoes();
    case VisaoRelatorio::Objetos: return definicoes::camposObjetos();
    case VisaoRelatorio::Distribuicoes: return definicoes::camposDistribuicoes();
    case VisaoRelatorio::Litisconsortes: return definicoes::camposLitisconsortes();
    case VisaoRelatorio::NaoClientes: return definicoes::camposNaoClientes();
    case VisaoRelatorio::Desdobramentos: return definicoes::camposDesdobramentos();
    case VisaoRelatorio::Trabalhista: return definicoes::camposTrabalhista();
    case VisaoRelatorio::Produtos: return definicoes::camposProdutos();
    case VisaoRelatorio::Pareceres: return definicoes::camposPareceres();
    }
    return definicoes::camposPastas();
}

TipoCampo tipoDaColuna(char t)
{
    switch (t) {
    case 'T':
    case 'M': return TipoCampo::Texto;
    case 'D': return TipoCampo::Data;
    default: return TipoCampo::Numero;
    }
}

} // namespace

const QList<VisaoRelatorio>& visoesRelatorio()
{
    static const QList<VisaoRelatorio> todas = {
        VisaoRelatorio::Pastas,       VisaoRelatorio::Movimentacoes,  VisaoRelatorio::Objetos,
        VisaoRelatorio::Distribuicoes, VisaoRelatorio::Litisconsortes, VisaoRelatorio::NaoClientes,
        VisaoRelatorio::Desdobramentos, VisaoRelatorio::Trabalhista,   VisaoRelatorio::Produtos,
        VisaoRelatorio::Pareceres};
    return todas;
}

QString nomeVisao(VisaoRelatorio v)
{
    switch (v) {
    case VisaoRelatorio::Pastas: return QStringLiteral("vw_rirod_pastas_comp");
    case VisaoRelatorio::Movimentacoes: return QStringLiteral("vw_rirod_procmov_comp");
    case VisaoRelatorio::Objetos: return QStringLiteral("VW_Rirod_ObjetosMov_Comp");
    case VisaoRelatorio::Distribuicoes: return QStringLiteral("vw_rirod_distribuicoes_comp");
    case VisaoRelatorio::Litisconsortes: return QStringLiteral("vw_rirod_litis_comp");
    case VisaoRelatorio::NaoClientes: return QStringLiteral("vw_rirod_naocli_comp");
    case VisaoRelatorio::Desdobramentos: return QStringLiteral("vw_Rirod_Distribuicao_Desdobramentos");
    case VisaoRelatorio::Trabalhista: return QStringLiteral("vw_rirod_Trabalhista_comp");
    case VisaoRelatorio::Produtos: return QStringLiteral("VW_Rirod_Pasta_Produto_Comp");
    case VisaoRelatorio::Pareceres: return QStringLiteral("VW_Rirod_Pareceres_Comp");
    }
    return {};
}

QString textoTipoCampo(TipoCampo t)
{
    switch (t) {
    case TipoCampo::Texto: return QStringLiteral("texto");
    case TipoCampo::Data: return QStringLiteral("data");
    case TipoCampo::Numero: return QStringLiteral("número");
    }
    return {};
}

const CampoCatalogo* Catalogo::campo(const QString& nome) const
{
    for (const CampoCatalogo& c : m_campos)
        if (c.nome == nome) return &c;
    return nullptr;
}

CampoCatalogo* Catalogo::campo(const QString& nome)
{
    for (CampoCatalogo& c : m_campos)
        if (c.nome == nome) return &c;
    return nullptr;
}

const CampoCatalogo* Catalogo::campoSemCaixa(const QString& nome) const
{
    if (const CampoCatalogo* exato = campo(nome)) return exato;
    for (const CampoCatalogo& c : m_campos)
        if (c.nome.compare(nome, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

QList<CampoCatalogo> Catalogo::ordenaveis() const
{
    QList<CampoCatalogo> r;
    for (const CampoCatalogo& c : m_campos)
        if (c.ordenavel) r << c;
    return r;
}

QList<CampoCatalogo> Catalogo::filtrosDiretos() const
{
    QList<CampoCatalogo> r;
    for (const CampoCatalogo& c : m_campos)
        if (c.filtroDireto()) r << c;
    return r;
}

QList<CampoCatalogo> Catalogo::porRotulo() const
{
    QList<CampoCatalogo> r = m_campos;
    std::stable_sort(r.begin(), r.end(), [](const CampoCatalogo& a, const CampoCatalogo& b) {
        return a.legendaLista().toUtf8() < b.legendaLista().toUtf8();
    });
    return r;
}

Catalogo catalogoPadrao(VisaoRelatorio visao)
{
    QList<CampoCatalogo> campos;
    for (const definicoes::DefinicaoCampo& d : definicoesDa(visao)) {
        CampoCatalogo c;
        c.nome = QString::fromLatin1(d.nome);
        c.rotulo = QString::fromUtf8(d.rotulo);
        c.rotuloLista = c.rotulo;
        c.tipoColuna = d.tipo;
        c.tipo = tipoDaColuna(d.tipo);
        c.ordenavel = d.ordenavel;
        c.calculado = d.calculado;
        campos << c;
    }
    return Catalogo(visao, std::move(campos));
}

} // namespace lavrix::reports
