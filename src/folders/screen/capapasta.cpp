/*
 * Reads one folder into a flat record, turns that record into caption and text pairs, and prints
 * the pairs through a report with one repeating band. ImprimeCapa runs the chain: LeCapaPasta
 * queries the database, RelatorioCapa calls LinhasCapa and lays out the page, and the report
 * runner shows it. LinhasCapa and RelatorioCapa work from the record and the firm header alone, so
 * they can be run on a record filled by hand. The flag novaDistribuicao selects the source of both
 * the lawsuit number and the division, and LeCapaPasta hands the same value to both lookups.
 */
#include "folders/screen/capapasta.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "core/services/correcaomonetaria.h"
#include "platform/db/query.h"
#include "platform/report/format.h"
#include "platform/ui/prompt.h"
#include "ui_common/reports/cabecalhoempresa.h"
#include "ui_common/reports/relatorios.h"
#include "platform/text/texthelpers.h"

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;

// Null and blank-only values both become the empty text, which the isEmpty fallbacks below rely
// on.
QString textoCapapasta(const QVariant& v) { return v.isNull() ? QString() : v.toString().trimmed(); }

// Accepts a date column as a date, a date-time or a text. Of a text the first ten characters are
// read as an ISO date, so a time after them is ignored; if that fails, the whole value is tried as
// a date-time. Null and unreadable values both end as an invalid QDate.
QDate data(const QVariant& v)
{
    if (v.isNull()) return {};
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    const QString t = v.toString().trimmed();
    const QDate d = QDate::fromString(t.left(10), Qt::ISODate);
    return d.isValid() ? d : v.toDateTime().date();
}

// The folder's current lawsuit row (D_Atual = 1), the newest when several.
const char* kDistribuicaoAtual = "FROM Rirod_Distribuicao D WHERE D.Codigo_Comp = :p AND D.D_Atual = 1 "
                                 "ORDER BY D.D_Codigo DESC LIMIT 1";

} // namespace

QString RetornaProcessoAtual(db::Database& db, const QString& pasta, bool novaDistribuicao)
{
    db::Query q = novaDistribuicao
                      ? db.select(s("SELECT D.D_NumPrc ") + s(kDistribuicaoAtual), {{s("p"), pasta}})
                      : db.select(s("SELECT NumPrc4, NumPrc3, NumPrc2, NumPrc1 FROM Rirod_Pastas WHERE Codigo_Comp = :p"),
                                  {{s("p"), pasta}});
    if (!q.next()) return {};
    // The new model selects one column and the old one four, so this bound has to follow the
    // SELECT lists above. The columns run from NumPrc4 down: with NumPrc4 blank and NumPrc3
    // filled, the second pass returns NumPrc3.
    for (int i = 0; i < (novaDistribuicao ? 1 : 4); ++i)
        if (const QString n = textoCapapasta(q.value(i)); !n.isEmpty()) return n;
    return s("Não informado");
}

QString RetornaVaraAtual(db::Database& db, const QString& pasta, bool novaDistribuicao)
{
    // The name comes from a subquery in the SELECT list, so a code without a matching division
    // still yields a row, with a null name. That keeps "no division" apart from "no such folder or
    // row".
    db::Query q = novaDistribuicao
                      ? db.select(s("SELECT (SELECT V.Descricao FROM Rirod_varas V WHERE V.Codigo = D.D_Vara) ") +
                                      s(kDistribuicaoAtual),
                                  {{s("p"), pasta}})
                      : db.select(s("SELECT (SELECT V.Descricao FROM Rirod_varas V WHERE V.Codigo = P.Varas) "
                                    "FROM Rirod_Pastas P WHERE P.Codigo_Comp = :p"),
                                  {{s("p"), pasta}});
    if (!q.next()) return {};
    const QString d = textoCapapasta(q.value(0));
    return d.isEmpty() ? s("Não informada") : d;
}

std::optional<CapaPasta> LeCapaPasta(db::Database& db, const QString& pasta, bool novaDistribuicao, const QDate& hoje)
{
    // The folder with its registries in one statement; the first object is
    // the one inserted first.
    db::Query q = db.select(
        s("SELECT A.Nome AS Advogado, "
          "COALESCE((SELECT CC.Nome FROM Rirod_Contato_Cli CC WHERE CC.Cliente = P.Cliente AND CC.Nome IS NOT NULL "
          "AND CC.Nome <> '' ORDER BY CC.I_Cod LIMIT 1), C.Nome) AS Contato, "
          "C.Nome AS Cliente, C.Endereco, C.Bairro, C.Cidade, C.UF, C.Fone1, C.Fax, "
          "P.TipoDemanda, TD.oposto AS Oposto, P.OutraParte, P.Comarca, TP.Descricao AS Natureza, P.Dt_Cad, "
          "O.DescricaoObj, OC.Descricao AS ObjetoCatalogo, DC.Descricao AS Decisao, P.ValorCausa, P.Dt_RefValor, "
          "P.Moeda_Correcao, P.Descricao, P.Psucesso "
          "FROM Rirod_Pastas P "
          "LEFT JOIN Rirod_Advogado A ON A.Codigo = P.Advogado "
          "LEFT JOIN Rirod_CliFor C ON C.Codigo = P.Cliente "
          "LEFT JOIN Rirod_TipoDema TD ON TD.Codigo = P.TipoDemanda "
          "LEFT JOIN Rirod_TipoP TP ON TP.Codigo = P.TipoP "
          "LEFT JOIN Rirod_ObjetosMov O ON O.Id_ObjetoMov = (SELECT MIN(O1.Id_ObjetoMov) FROM Rirod_ObjetosMov O1 "
          "WHERE O1.Codigo_Comp = P.Codigo_Comp) "
          "LEFT JOIN Rirod_Objetos OC ON OC.Codigo = O.Objeto "
          "LEFT JOIN Rirod_decisoes DC ON DC.Codigo = O.Decisao "
          "WHERE P.Codigo_Comp = :p"),
        {{s("p"), pasta}});
    // The registries are attached with LEFT JOIN, so a missing lawyer, client or object leaves
    // blanks instead of dropping the row. No row therefore means that the folder itself does not
    // exist.
    if (!q.next()) return std::nullopt;
    const auto v = [&q](const char* campo) { return textoCapapasta(q.value(QString::fromLatin1(campo))); };
    CapaPasta c;
    c.pasta = pasta;
    c.advogado = v("Advogado");
    // This lookup and the division lookup below open their own queries while q stays on its row,
    // because the later lines still read from it.
    c.processo = RetornaProcessoAtual(db, pasta, novaDistribuicao);
    c.contato = v("Contato");
    c.cliente = v("Cliente");
    c.endereco = v("Endereco");
    c.bairro = v("Bairro");
    // Without a state the part after the slash is a dash: the city "Santos" alone gives
    // "Santos/-", and with both blank the line is "/-".
    c.cidadeUf = v("Cidade") + QLatin1Char('/') + (v("UF").isEmpty() ? s("-") : v("UF"));
    c.telefone = s("Tel.: ") + v("Fone1");
    c.fax = s("Fax: ") + v("Fax");
    c.papelCliente = v("TipoDemanda").isEmpty() ? s("CLIENTE") : v("TipoDemanda");
    c.papelOposto = v("Oposto").isEmpty() ? s("OUTRA PARTE") : v("Oposto");
    c.outraParte = v("OutraParte");
    c.varaComarca = RetornaVaraAtual(db, pasta, novaDistribuicao) + s(" / ") + v("Comarca");
    c.natureza = v("Natureza");
    c.cadastro = data(q.value(s("Dt_Cad")));
    // The text stored with the first object wins; the catalogue description fills in only when
    // that text is blank.
    c.objeto = v("DescricaoObj").isEmpty() ? v("ObjetoCatalogo") : v("DescricaoObj");
    c.decisao = v("Decisao");
    c.valorCausa = Currency::fromVariant(q.value(s("ValorCausa")));
    const QDate referencia = data(q.value(s("Dt_RefValor")));
    const QString indice = v("Moeda_Correcao");
    // The correction needs both a start date and an index. Without them, or when CorrigeValorMoeda
    // gives no value, the corrected value is zero and not a copy of the uncorrected one.
    if (referencia.isValid() && !indice.isEmpty())
        c.valorCorrigido = core::CorrigeValorMoeda(referencia, hoje, indice, c.valorCausa).value_or(Currency());
    c.descricao = v("Descricao");
    c.probabilidade = v("Psucesso");

    // Ident breaks the tie between movements of the same day: the higher one comes first, so the
    // two rows kept by the limit do not vary between runs.
    db::Query m = db.select(s("SELECT M.Data, M.Descricao FROM Rirod_ProcMov M WHERE M.Codigo_Comp = :p "
                              "ORDER BY M.Data DESC, M.Ident DESC LIMIT 2"),
                            {{s("p"), pasta}});
    while (m.next()) c.movimentos << qMakePair(data(m.value(0)), textoCapapasta(m.value(1)));
    return c;
}

// The order of this list is the order on paper, and a blank field still takes its line. The two
// role lines build their captions from the data, so the client's name appears twice: under
// "Cliente:" and under the role.
QList<QPair<QString, QString>> LinhasCapa(const CapaPasta& c)
{
    const auto valor = [](Currency v) { return report::formatValue(QVariant::fromValue(v), s("#,##0.00")); };
    QList<QPair<QString, QString>> l{
        {s("Pasta:"), c.pasta},
        {s("Advogado Responsável:"), c.advogado},
        {s("Processo:"), c.processo},
        {s("Contato:"), c.contato},
        {s("Cliente:"), c.cliente},
        {s("Endereço:"), c.endereco},
        {s("Bairro:"), c.bairro},
        {s("Cidade/UF:"), c.cidadeUf},
        {QString(), c.telefone + s("   ") + c.fax},
        {c.papelCliente + QLatin1Char(':'), c.cliente},
        {c.papelOposto + QLatin1Char(':'), c.outraParte},
        {s("Vara/Comarca:"), c.varaComarca},
        {s("Natureza:"), c.natureza},
        {s("Data de Cadastro:"), c.cadastro.toString(s("dd/MM/yyyy"))},
        {s("Objeto:"), c.objeto},
        {s("Valor da Causa:"), valor(c.valorCausa)},
        {s("Valor Corrigido:"), valor(c.valorCorrigido)},
        {s("Descrição:"), c.descricao},
        {s("Decisão:"), c.decisao},
        {s("Probabilidade de Êxito:"), c.probabilidade},
        {s("Últimas Movimentações:"), QString()},
    };
    // Each movement has its date as caption and lands below the heading line just added. With no
    // movements the heading stands alone; a movement without a valid date gets an empty caption.
    for (const auto& [dia, descricao] : c.movimentos) l.append({dia.toString(s("dd/MM/yyyy")), descricao});
    return l;
}

std::unique_ptr<report::BandedReport> RelatorioCapa(const CapaPasta& capa, const report::FirmHeader& firma,
                                                    bool frenteVerso)
{
    auto rel = std::make_unique<report::BandedReport>();
    rel->setTitle(s("Capa da Pasta"));
    rel->setMargins({15, 15, 15, 15});
    rel->setDuplex(frenteVerso, true);
    // The centred labels, the rules and the text field below are sized from this width, which is
    // read once the margins are set.
    const qreal largura = rel->contentWidth();
    QFont titulo(s("Arial"), 14, QFont::Bold);
    QFont negrito(s("Arial"), 10, QFont::Bold);
    QFont normal(s("Arial"), 10);

    report::Band& cab = rel->titleBand();
    cab.height = 28;
    cab.label({0, 0, largura, 7}, firma.name, titulo, Qt::AlignHCenter | Qt::AlignVCenter);
    cab.label({0, 9, largura, 7}, s("CAPA DA PASTA"), titulo, Qt::AlignHCenter | Qt::AlignVCenter);
    cab.label({0, 17, largura, 7}, capa.pasta, titulo, Qt::AlignHCenter | Qt::AlignVCenter);
    cab.line(0, 26, largura, 26, 0.4);

    // Each pair becomes one table row, and the detail band prints once per row. The fields find
    // their values by the column names, so "Rotulo" and "Texto" must be spelled alike here and in
    // the two field calls.
    auto dados = std::make_shared<report::TableData>(QStringList{s("Rotulo"), s("Texto")});
    for (const auto& [rotulo, textoCapapasta] : LinhasCapa(capa)) dados->addRow({rotulo, textoCapapasta});
    rel->setData(dados);
    report::Band& det = rel->detail();
    det.height = 7;
    det.field({0, 0, 55, 6}, s("Rotulo")).font = negrito;
    // The text starts at 57, two units after the caption field ends at 55, and runs to the right
    // edge: a width of 180 leaves it 123.
    report::Element& t = det.field({57, 0, largura - 57, 6}, s("Texto"));
    t.font = normal;

    report::Band& rodape = rel->pageFooter();
    rodape.height = 8;
    rodape.line(0, 1, largura, 1);
    rodape.label({0, 2, largura, 5}, firma.addressLine, QFont(s("Arial"), 7), Qt::AlignHCenter | Qt::AlignVCenter);
    return rel;
}

void ImprimeCapa(QWidget* parent, const QString& pasta, bool frenteVerso)
{
    (void)parent;
    if (pasta.isEmpty()) return;
    db::Database& db = core::database();
    // The lawsuit model is read from the system parameters at each printing. The date argument is
    // left at its default, so the value is corrected up to today.
    const std::optional<CapaPasta> capa =
        LeCapaPasta(db, pasta, core::datamGer().sistemaLogico(s("usa_nova_distribuicao")));
    if (!capa) {
        ui::information(s("Nenhum registro encontrado."));
        return;
    }
    // The report belongs to this function and is destroyed when it returns, after ExibeRelatorio
    // has come back.
    auto rel = RelatorioCapa(*capa, ui_common::cabecalhoEmpresa(), frenteVerso);
    ui_common::ExibeRelatorio(*rel, s("Capa da Pasta"));
}

} // namespace lavrix::folders
