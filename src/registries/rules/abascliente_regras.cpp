#include "registries/rules/abascliente_regras.h"

#include "registries/rules/ajusteregistros.h"
#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "core/routines/contadores.h"
#include "platform/db/query.h"
#include "platform/ui/prompt.h"

namespace lavrix::registries {

namespace {
constexpr int kModoProspects = 99;
}

QString TextoConcluaCliente(const QString& aba)
{
    return QStringLiteral("Conclua a alteração/inclusão no cliente atual antes de executar uma manutenção em '") + aba +
           QStringLiteral("'.");
}

bool DireitoBaseCliente(bool avisa)
{
    if (core::VerificaAcesso(QString::fromLatin1(core::access::ClientesManter), false)) return true;
    if (avisa) ui::warning(QStringLiteral("O usuário não tem permissão para realizar esta ação."), QStringLiteral("Atenção"));
    return false;
}

bool DireitoInserirAbaCliente(const QString& perfil, int modo)
{
    const AjusteRegistros ajuste = AjusteDosRegistros(perfil);
    const char* acesso = modo == kModoProspects ? ajuste.acessoInserirAbaProspect : ajuste.acessoInserirAbaCliente;
    return !acesso || core::VerificaAcesso(QString::fromLatin1(acesso));
}

// --- proposals ----------------------------------------------------------------------

QString NumeroPropostaMensal(db::Database& db, const QDate& hoje)
{
    qint64 maior = 0;
    db::Query q = db.query(QStringLiteral("SELECT p_numero FROM Rirod_Propostas WHERE p_numero IS NOT NULL"));
    q.exec();
    while (q.next()) {
        const QString cauda = q.value(0).toString().trimmed().mid(7);
        if (cauda.isEmpty() || cauda.size() > 15) continue;
        bool soDigitos = true;
        for (const QChar c : cauda)
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) soDigitos = false;
        if (soDigitos) maior = std::max(maior, cauda.toLongLong());
    }
    return QStringLiteral("PC") + hoje.toString(QStringLiteral("yyMM")) + QLatin1Char('-') + QString::number(maior + 1);
}

QString NumeraProposta(db::Database& db, const QDate& hoje)
{
    if (core::datamGer().LeParametroLogico(QStringLiteral("NumerarProposta"))) return core::ProximoNumeroProposta(db);
    return NumeroPropostaMensal(db, hoje);
}

bool NumeroPropostaEmUso(db::Database& db, const QString& numero, const QVariant& idProp)
{
    if (numero.trimmed().isEmpty()) return false;
    db::Params p{{QStringLiteral("n"), numero.trimmed()}};
    QString sql = QStringLiteral("SELECT COUNT(*) FROM Rirod_Propostas WHERE p_numero = :n");
    if (!idProp.isNull()) {
        sql += QStringLiteral(" AND Id_prop <> :i");
        p.insert(QStringLiteral("i"), idProp.toLongLong());
    }
    return db.scalar(sql, p).toInt() > 0;
}

QString ObservacaoFechamento(const QString& obs, bool fechada, const QString& usuario, const QDateTime& quando)
{
    const QString momento = quando.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    if (fechada)
        return obs + QStringLiteral("\r\n") + QStringLiteral("  ***Proposta fechada por ") + usuario + QStringLiteral(" em ") + momento;
    return obs + QStringLiteral("Proposta Recusada por ") + usuario + QStringLiteral(" em ") + momento;
}

// --- billing position ---------------------------------------------------------------

SituacaoFatura SituacaoPosicaoFatura(int status, const QDate& vencimento, const QDate& hoje)
{
    switch (status) {
    case 0:
    case 1:
    case 2: {
        const bool atraso = vencimento.isValid() && vencimento < hoje;
        return {atraso ? QStringLiteral("Atraso") : QStringLiteral("Aberto"), atraso ? QColor(Qt::red) : QColor(Qt::black)};
    }
    case 3:
        return {QStringLiteral("Pag.Parcial"), QColor(Qt::black)};
    case 4:
        return {QStringLiteral("Pago"), QColor(0xc0, 0xc0, 0xc0)};
    default:
        return {QString(), QColor(Qt::black)};
    }
}

QString ComandoPosicaoFatura(bool ulmoSP, bool liberadaBaixa)
{
    const QString numero = ulmoSP ? QStringLiteral("TRIM(COALESCE(C.TipoDoc, '')) || '-' || TRIM(COALESCE(C.NumDoc, ''))")
                                  : QStringLiteral("TRIM(COALESCE(C.TipoDoc, '')) || ' - ' || TRIM(COALESCE(C.NumDoc, ''))");
    const QString status = ulmoSP && liberadaBaixa ? QStringLiteral("C.Status = 2") : QStringLiteral("C.Status < 5");
    return QStringLiteral("SELECT %1 AS Numero, MAX(C.Dt_Vencim) AS Dt_Vencim, MAX(C.Dt_Baixa) AS Dt_Baixa, "
                          "SUM(C.Valor) AS Valor, SUM(COALESCE(C.Valor_Pg, 0)) AS Pago, "
                          "SUM(C.Valor) - SUM(COALESCE(C.Valor_Pg, 0)) AS ValorAtual, MIN(C.Status) AS Status, "
                          "'' AS StatusTexto, MAX(T.Descricao) AS Descricao, MAX(C.Moeda) AS Moeda, MAX(C.NumNF) AS NumNF, "
                          "MAX(C.Cpr_Ident) AS Cpr_Ident "
                          "FROM Rirod_ContaPr C LEFT JOIN Rirod_Tipolan T ON T.Codigo = C.Tipolan "
                          "WHERE C.Tipo = 'R' AND C.Cliente = :cliente AND %2 "
                          "GROUP BY C.TipoDoc, C.NumDoc ORDER BY %3")
        .arg(numero, status, ulmoSP ? QStringLiteral("1") : QStringLiteral("2 DESC"));
}

std::pair<QString, QString> DocumentoPosicaoFatura(const QString& numero)
{
    const int traco = numero.indexOf(QLatin1Char('-'));
    if (traco < 0) return {QString(), numero.trimmed()};
    return {numero.left(traco).trimmed(), numero.mid(traco + 1).trimmed()};
}

// --- apportionment ------------------------------------------------------------------

Currency TotalRateioCliente(db::Database& db, const QString& cliente)
{
    db::Query q = db.query(QStringLiteral("SELECT COALESCE(SUM(percentual), 0) AS total FROM Rirod_Rateio_Cliente WHERE cliente = :c"));
    q.bind({{QStringLiteral("c"), cliente}});
    q.exec();
    return q.next() ? q.money(0) : Currency();
}

TextosRateio MontaTextosRateio(const Currency& total)
{
    TextosRateio t;
    t.atual = total.toString(2);
    const Currency restante = Currency(100) - total;
    t.acima = restante < Currency();
    if (!t.acima) t.restante = restante.toString(2);
    return t;
}

// --- a new time sheet or expense from a contact -------------------------------------

LancamentoContato MontaLancamentoContato(const ClienteContato& c, const QString& advogado, const QDate& dataServidor,
                                         const QString& clientePadrao)
{
    LancamentoContato l;
    l.idContato = c.idContato;
    l.advogado = advogado;
    const QString status = c.status.trimmed();
    if (status == QLatin1String("Ativo")) {
        l.cliente = c.codigo;
        l.texto = c.texto;
        l.data = c.dataContato;
        l.tipo = -1;
        return l;
    }
    l.texto = c.texto + QStringLiteral("\rCNPJ do Cliente          : ") + c.codigo +
              QStringLiteral("\rRazão Social do Cliente  : ") + c.razao + QStringLiteral("\rStatus do Cliente        : ") + status;
    l.data = dataServidor;
    l.tipo = 2;
    if (status.isEmpty()) l.cliente.clear();
    else if (status == QLatin1String("Prospect") || status == QLatin1String("Suspect")) l.cliente = c.codigo;
    else l.cliente = clientePadrao;
    return l;
}

// --- identifier accounts ------------------------------------------------------------

bool ValidaContaIdentificador(const ContaIdentificador& c, const QString& perfil)
{
    if (c.codigo.trimmed().isEmpty()) {
        ui::information(QStringLiteral("O campo \"Código\" é obrigatório."));
        return false;
    }
    if (c.descricao.trimmed().isEmpty() && !perfil.startsWith(QLatin1String("Ulmo"))) {
        ui::information(QStringLiteral("O campo \"Descrição\" é obrigatório."));
        return false;
    }
    if (c.setor.trimmed().endsWith(QLatin1Char('.'))) {
        ui::error(QStringLiteral("Registro é Grupo de Custo. Favor selecionar SETOR de custo."));
        return false;
    }
    return true;
}

// --- lawyer and cost-sector links ---------------------------------------------------

bool ValidaVinculoSetor(const VinculoSetor& v)
{
    if (v.idSetor.isNull() || v.idSetor.toString().trimmed().isEmpty()) {
        ui::information(QStringLiteral("O campo \"Setor\" é obrigatório."));
        return false;
    }
    if (v.advogado.trimmed().isEmpty() && v.socio.trimmed().isEmpty() && v.escritorio.trimmed().isEmpty()) {
        ui::information(QStringLiteral("Pelo menos um \"Advogado e/ou Escritório\" é obrigatório."));
        return false;
    }
    return true;
}

bool VinculoSetorDuplicado(db::Database& db, const QVariant& idCliente, const QVariant& idSetor, const QVariant& id)
{
    db::Params p{{QStringLiteral("c"), idCliente.toLongLong()}, {QStringLiteral("s"), idSetor.toLongLong()}};
    QString sql = QStringLiteral("SELECT COUNT(*) FROM Rirod_CliSetorAdv WHERE Id_Cliente = :c AND Id_Setor = :s");
    if (!id.isNull()) {
        sql += QStringLiteral(" AND Id <> :i");
        p.insert(QStringLiteral("i"), id.toLongLong());
    }
    return db.scalar(sql, p).toInt() > 0;
}

void AuditaVinculoSetor(const VinculoSetor& v, const QString& operacao)
{
    const QString arquivo = QStringLiteral("Rirod_CliSetorAdv");
    const QString descricao =
        core::database()
            .scalar(QStringLiteral("SELECT Descricao FROM Rirod_Setor WHERE Id = :i"), {{QStringLiteral("i"), v.idSetor.toLongLong()}})
            .toString();
    core::GravaSeg(arquivo, operacao, QStringLiteral("IdSetor"), v.idSetor.toString(), descricao, Currency(v.idSetor.toInt()));
    core::GravaSeg(arquivo, operacao, QStringLiteral("Advogado"), v.advogado, v.advogado, Currency());
    core::GravaSeg(arquivo, operacao, QStringLiteral("Socio"), v.socio, v.socio, Currency());
    core::GravaSeg(arquivo, operacao, QStringLiteral("Escritorio"), v.escritorio, v.escritorio, Currency());
}

// --- products -----------------------------------------------------------------------

void VinculaProdutoCliente(db::Database& db, int idProduto, const QString& cliente)
{
    db::Transaction t(db);
    const db::Params p{{QStringLiteral("p"), idProduto}, {QStringLiteral("c"), cliente}};
    db.exec(QStringLiteral("DELETE FROM Rirod_Produto_Cliente WHERE id_produto = :p AND codigo_cliente = :c"), p);
    db.exec(QStringLiteral("INSERT INTO Rirod_Produto_Cliente (id_produto, codigo_cliente) VALUES (:p, :c)"), p);
    t.commit();
}

} // namespace lavrix::registries
