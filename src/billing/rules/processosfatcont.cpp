/*
 * Turns one worksheet line into the folders it bills, then either lists them as invoice text or
 * appends a billing note to them. Both public functions draw their criteria from one filter
 * builder, which takes contract, kind, sector and client from the line and the rest from the
 * panel. The note departs from it in two ways: it lifts the contract requirement, and for kind 6
 * it goes through the movement's folder instead of a selection. Nothing is kept between calls.
 */
#include "billing/rules/processosfatcont.h"

#include "platform/text/texthelpers.h"

#include <QHash>

namespace lavrix::billing {

using ::lavrix::text::s;

namespace {

const QChar kCrFatCont = QChar(13);

// A criterion added here reaches both the description and the note. exigeContrato is left at its
// default, and PreparaHistorico clears it on its own copy.
dados::FiltroPastasFatCont filtroDaLinhaFatCont(const LinhaPlanilha& l, const FiltroPainelFatCont& f)
{
    dados::FiltroPastasFatCont d;
    d.contrato = l.contrato;
    d.inicio = f.inicio;
    d.fim = f.fim;
    d.tipo = l.tipo;
    d.statusProcesso = f.statusProcesso;
    d.unidade = f.unidade;
    d.setor = l.setor;
    d.pasta = f.pasta;
    d.prConta = f.prConta;
    d.cliente = l.cliente;
    return d;
}

// The governing contracts' descriptions of one list, each read once.
using DescricoesFatCont = QHash<QString, QString>;

// Builds one folder's entry, ending in a full stop. With the own number everything stays on one
// line, as in "10; Outra Parte: Não informada; Descrição: X; Número próprio: 7; Contrato: C1 -
// Mensal."; without it a carriage return puts "Contrato:" on a second line.
QString entradaPastaFatCont(db::Database& db, const dados::PastaFatCont& p, bool numeroProprio,
                            const ContratoVigente& contratoVigente, DescricoesFatCont& descricoes)
{
    QString e = p.processo + s("; Outra Parte: ");
    e += p.semOutraParte ? s("Não informada; Descrição: ") : p.outraParte + s("; Descrição: ");
    if (numeroProprio) {
        e += p.semDescricao ? s("Não informada; Número próprio: ") : p.descricao + s("; Número próprio: ");
        e += p.proprio + s("; Contrato: ");
    } else {
        e += p.semDescricao ? s("Não informada;") + kCrFatCont + s("Contrato: ")
                            : p.descricao + s(";") + kCrFatCont + s("Contrato: ");
    }
    // A folder without a contract ends here, so the governing contract is not looked up for it.
    if (p.contrato.isEmpty()) return e + s("Não informado.");
    QString descricao;
    // The governing contract supplies only the description; the code printed is the folder's own.
    if (const QString vigente = contratoVigente(p.cliente, p.prConta, p.codigoComp); !vigente.isEmpty()) {
        auto it = descricoes.find(vigente);
        // An empty description is stored too, so a contract without one is still queried once per
        // list.
        if (it == descricoes.end()) it = descricoes.insert(vigente, dados::DescricaoContratoFatCont(db, vigente));
        descricao = *it;
    }
    e += descricao.isEmpty() ? p.contrato : p.contrato + s(" - ") + descricao;
    return e + s(".");
}

QString textoTipoNotaFatCont(int tipo)
{
    switch (tipo) {
    case 1: return s("Processos ativos");
    case 2: return s("Processos encerrados");
    case 3: return s("Processos novos");
    case 4:
    case 5:
    case 6: return s("Processos conforme condições");
    default: return {};
    }
}

} // namespace

// The count, the list and the kind 4 figures all come from a single selection, so they agree with
// each other.
QString RetornaProcessos(db::Database& db, const LinhaPlanilha& linha, const FiltroPainelFatCont& filtro,
                         const ContratoVigente& contratoVigente)
{
    const std::vector<dados::PastaFatCont> pastas = dados::SelecionaPastasFatCont(db, filtroDaLinhaFatCont(linha, filtro));
    QString lista;
    DescricoesFatCont descricoes;
    if (!pastas.empty()) {
        // The list opens with a carriage return and each entry closes with one, which sets it
        // apart from the heading and the period. With no folders it stays empty and the heading
        // reports 0.
        lista = kCrFatCont;
        for (const dados::PastaFatCont& p : pastas)
            lista += entradaPastaFatCont(db, p, filtro.numeroProprio, contratoVigente, descricoes) + kCrFatCont;
    }
    const QString n = QString::number(pastas.size());
    const QString periodo = s(" no periodo entre ") + filtro.inicioTexto + s(" e ") + filtro.fimTexto + s(".");
    switch (linha.tipo) {
    case 1: return s("Fatura referente a ") + n + s(" processo(s) ativo(s) ") + lista + periodo;
    case 2: return s("Fatura referente a ") + n + s(" processo(s) encerrado(s) ") + lista + periodo;
    case 3: return s("Fatura referente a ") + n + s(" processo(s) novo(s) ") + lista + periodo;
    // Unit value, allowance and range are read from the first folder selected; with no folders the
    // value is left blank. A range of 0 to 10 is printed because the sum is above zero, while 0 to
    // 0 is left out.
    case 4: {
        QString extra;
        QString valor;
        if (!pastas.empty()) {
            const dados::PastaFatCont& r = pastas.front();
            valor = r.valor.toBr(2);
            if (r.franquia > 0) extra += s(" sendo ") + QString::number(r.franquia) + s(" processos em franquia");
            if (r.faixaIni + r.faixaFim > 0)
                extra += s(" na faixa entre ") + QString::number(r.faixaIni) + s(" e ") + QString::number(r.faixaFim);
        }
        return s("Fatura referente a ") + n + s(" processo(s) condicionado(s) ") + lista + s(" ao valor unitário de ") +
               valor + extra + s(".");
    }
    // Kinds without a heading, 5 and 6 among them, give the bare list without the period.
    default: return lista;
    }
}

QString PreparaHistorico(db::Database& db, const LinhaPlanilha& linha, const FiltroPainelFatCont& filtro,
                         const NotaFaturamento& nota)
{
    QStringList pastas;
    // A kind 6 line without a movement, or whose movement gives no folder, writes no note, yet its
    // sector is still returned.
    if (linha.tipo == 6) {
        if (linha.identProcMov) {
            const QString pasta = dados::PastaDoMovimentoFatCont(db, *linha.identProcMov);
            if (!pasta.isEmpty()) pastas << pasta;
        }
    } else {
        dados::FiltroPastasFatCont f = filtroDaLinhaFatCont(linha, filtro);
        f.exigeContrato = false;
        for (const dados::PastaFatCont& p : dados::SelecionaPastasFatCont(db, f)) pastas << p.codigoComp;
    }
    if (!pastas.isEmpty()) {
        // The leading carriage return starts the note on a new line after the annotation text
        // already there.
        const QString texto = kCrFatCont + s("*** Pasta faturada por ") + nota.usuario + s(" em ") +
                              nota.agora.toString(s("dd/MM/yyyy HH:mm:ss")) + s(". Documento: FAT ") + nota.numdoc +
                              s(". Tipo de Faturamento: ") + textoTipoNotaFatCont(linha.tipo) + s(".");
        dados::AnotaPastasFatCont(db, pastas, texto);
    }
    return linha.setor;
}

} // namespace lavrix::billing
