/*
 * Turns received distributions into a workbook in the fixed import layout. ValoresDistribuicao
 * maps one record and the options to texts keyed by field name, filling gaps with fallbacks, and
 * GeraPlanilhaDistribuicao places each text under the header column of that name. Records that
 * already have a codigoComp get no row.
 */
#include "case_intake/rules/planilhadistribuicao.h"

#include "case_intake/rules/layoutfixo.h"
#include "core/routines/datas.h"
#include "core/routines/log.h"
#include "core/routines/numeros.h"
#include "core/routines/processos.h"
#include "platform/spreadsheet/xlsxwriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <stdexcept>

namespace lavrix::case_intake {

namespace {

QString pd8(const char* t) { return QString::fromUtf8(t); }

// An invalid date gives an empty text.
QString dataTexto(const QDate& d) { return d.toString(pd8("dd/MM/yyyy")); }

// False for an empty text, as at least one digit is required.
bool somenteDigitos(const QString& t)
{
    static const QRegularExpression re(pd8("^[0-9]+$"));
    return re.match(t).hasMatch();
}

// The installations whose folders from new distributions enter today and
// carry the party as the identifier account.
const char* const kPerfisEntradaHoje[] = {"Ardeq"};

} // namespace

// The comparison is exact, including case.
bool PerfilEntradaHojeContaParte(const QString& perfil)
{
    for (const char* p : kPerfisEntradaHoje)
        if (perfil == QLatin1String(p)) return true;
    return false;
}

// A field left out of the map leaves its cell blank. The map's alphabetical order does not matter,
// because columns are found by name.
QMap<QString, QString> ValoresDistribuicao(const DistribuicaoVigilo& d, const OpcoesPlanilhaDistribuicao& o)
{
    QMap<QString, QString> v;
    v.insert(pd8("Pasta.Processo"), d.nrProcesso);
    v.insert(pd8("Distribuicao.Processo"), d.nrProcesso);
    v.insert(pd8("Pasta.Responsavel"), pd8("Advogado Vigilo"));
    // Today also stands in when the receipt date is invalid.
    const QDate entrada = o.ardeq || !d.dataRecebimento.isValid() ? o.hoje : d.dataRecebimento.date();
    v.insert(pd8("Pasta.DataEntrada"), dataTexto(entrada));
    v.insert(pd8("Pasta.Polo"), d.polo);
    // This field is always mandatory in the layout, so a fixed text fills it.
    v.insert(pd8("Distribuicao.Instancia"), pd8("NÃO INFORMADA"));
    // An empty client falls back to the search term's id. Only a client made purely of digits that
    // passes the CNJ check is reformatted; others stay as trimmed.
    QString cliente = d.idCliente.trimmed();
    if (cliente.isEmpty()) cliente = d.idTermoPesquisa;
    else if (somenteDigitos(cliente) && core::ValidaNumeroCNJ(cliente)) cliente = core::FormataNumeroCNJ(cliente);
    v.insert(pd8("Pasta.Cliente"), cliente);
    // A missing value is written as zero, not left blank.
    v.insert(pd8("Pasta.ValorDaCausa"), core::FormataDecimais(2, false, d.valor ? d.valor->toDouble() : 0.0));
    v.insert(pd8("Pasta.Setor"), d.tipoOcorrencia);
    v.insert(pd8("Pasta.OutraParte"), d.outraParte.isEmpty() ? d.todasPartes : d.outraParte);
    if (!d.advOutraParte.isEmpty()) v.insert(pd8("Pasta.AdvogadoOutraParte"), d.advOutraParte);
    v.insert(pd8("Pasta.Observacao"), d.termo);
    // Trimming only serves the test; a filled city is written as received.
    v.insert(pd8("Distribuicao.Comarca"), d.cidade.trimmed().isEmpty() ? pd8("#N/D") : d.cidade);
    v.insert(pd8("Distribuicao.UF"), d.uf.trimmed().isEmpty() ? pd8("#N/D") : d.uf);
    if (!o.ignoraTribunal) v.insert(pd8("Distribuicao.TribunalLocal"), d.tribunal);
    if (!o.ignoraVara && !d.vara.isEmpty()) v.insert(pd8("Distribuicao.Vara"), d.vara);
    // The validity test comes first, so the later ones see a real date. A date failing any of them
    // is replaced by today.
    const bool dataBoa = d.dataDistribuicao.isValid() && d.dataDistribuicao.date() > core::DiaZero() &&
                         core::DataValida(dataTexto(d.dataDistribuicao.date()), false, true);
    v.insert(pd8("Distribuicao.DataEntrada"), dataTexto(dataBoa ? d.dataDistribuicao.date() : o.hoje));
    if (o.ardeq) v.insert(pd8("Pasta.ContaIdentificadora"), d.parte);
    v.insert(pd8("Pasta.Rito"), d.classificacaoNatureza);
    if (!o.tipoProjeto.isEmpty()) v.insert(pd8("Pasta.TipoProjetoProcesso"), o.tipoProjeto);
    if (!o.faseProjeto.isEmpty()) v.insert(pd8("Pasta.FaseProjetoProcesso"), o.faseProjeto);
    if (!o.codRegra.isEmpty()) v.insert(pd8("Pasta.CodRegra"), o.codRegra);
    // ValorLogico reads "1" as true in a yes/no cell.
    v.insert(pd8("Pasta.PrcDigital"), o.processoDigital ? pd8("1") : pd8("0"));
    return v;
}

QString CaminhoPlanilhaDistribuicao() { return QDir(core::PastaTemp()).filePath(pd8("PlanilhaDistrTemp.xlsx")); }

// Returns the number of rows written, without the header.
int GeraPlanilhaDistribuicao(const QString& caminho, const std::vector<DistribuicaoVigilo>& distribuicoes,
                             const OpcoesPlanilhaDistribuicao& o)
{
    // Throws before writing if the old file cannot be removed, for instance while open elsewhere
    // on Windows.
    if (QFile::exists(caminho) && !QFile::remove(caminho))
        throw std::runtime_error(("não foi possível substituir " + caminho).toStdString());
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    const QStringList& cab = CabecalhoLayoutFixo();
    spreadsheet::XlsxWriter livro(caminho);
    spreadsheet::XlsxSheet& folha = livro.addSheet(pd8("Planilha1"));
    spreadsheet::CellStyle destaque;
    destaque.bold = true;
    destaque.borders = true;
    destaque.fill = spreadsheet::rgb(0, 0, 160);
    destaque.font = spreadsheet::rgb(255, 255, 255);
    spreadsheet::CellStyle texto;
    texto.numberFormat = pd8("@");
    spreadsheet::CellStyle data;
    data.numberFormat = pd8("d/m/yyyy");
    for (int c = 0; c < cab.size(); ++c) {
        if (CampoSempreObrigatorio(cab.at(c))) folha.writeStyled(0, c, cab.at(c), destaque);
        else folha.writeHeader(0, c, cab.at(c));
        const QString& campo = cab.at(c);
        if (campo == pd8("Pasta.Processo") || campo == pd8("Distribuicao.Processo") || campo == pd8("Pasta.Cliente"))
            folha.formatCell(1, c, texto);
        else if (campo == pd8("Pasta.DataEntrada"))
            folha.formatCell(1, c, data);
    }
    // Row 0 holds the header.
    int linha = 1;
    for (const DistribuicaoVigilo& d : distribuicoes) {
        // Skipping does not advance linha, so the rows stay contiguous.
        if (!d.codigoComp.trimmed().isEmpty()) continue;
        const QMap<QString, QString> valores = ValoresDistribuicao(d, o);
        for (auto it = valores.cbegin(); it != valores.cend(); ++it) {
            // An exact, case-sensitive search; a key outside the header gives -1 and is dropped.
            const int c = int(cab.indexOf(it.key()));
            if (c >= 0 && !it.value().isEmpty()) folha.writeText(linha, c, it.value());
        }
        ++linha;
    }
    livro.close();
    // Three rows written leave linha at 4, giving 3.
    return linha - 1;
}

} // namespace lavrix::case_intake
