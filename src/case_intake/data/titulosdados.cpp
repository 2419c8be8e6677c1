#include "case_intake/data/titulosdados.h"

#include "platform/db/query.h"

namespace lavrix::case_intake {

namespace {

using ::lavrix::db::Query;

QString s(const char* t) { return QString::fromUtf8(t); }

std::optional<int> inteiroOpcional(const Query& q, const char* c)
{
    if (q.isNull(s(c))) return std::nullopt;
    return q.toInt(s(c));
}

std::optional<Currency> valorOpcional(const Query& q, const char* c)
{
    if (q.isNull(s(c))) return std::nullopt;
    return q.money(s(c));
}

QDate dataTitulo(const Query& q, const char* c)
{
    return q.isNull(s(c)) ? QDate() : q.dateTime(s(c)).date();
}

TituloCobranca leTituloCobranca(const Query& q)
{
    TituloCobranca t;
    t.codigo = q.toLongLong(s("Id_Titulo"));
    t.codigoComp = q.text(s("Codigo_Comp"));
    t.codigoOutraParte = q.text(s("Codigo_OutraParte"));
    t.codigoUC = inteiroOpcional(q, "Codigo_UC");
    t.codigoEnderecoEntrega = inteiroOpcional(q, "Codigo_EnderecoEntrega");
    t.codigoArquivoRemessa = inteiroOpcional(q, "Codigo_ArquivoRemessa");
    t.dataArquivoRemessa = q.dateTime(s("Data_ArquivoRemessa"));
    t.origemFatura = q.text(s("OrigemFatura"));
    t.nrFatura = q.text(s("NrFatura"));
    t.numFilialCred = inteiroOpcional(q, "NumFilialCred");
    t.dtVctoTitulo = dataTitulo(q, "DtVctoTitulo");
    t.moeda = q.text(s("Moeda"));
    t.situaCartao = q.text(s("SituaCartao"));
    t.nrUCAnterior = q.text(s("NrUCAnterior"));
    t.numFatAnterior = q.text(s("NumFatAnterior"));
    t.datRef = dataTitulo(q, "DatRef");
    t.valNf = valorOpcional(q, "ValNf");
    t.vlAtu = valorOpcional(q, "VlAtu");
    t.classeUC = q.text(s("ClasseUC"));
    t.regional = q.text(s("Regional"));
    t.descRegional = q.text(s("DescRegional"));
    t.ajuizamento = q.text(s("Ajuizamento"));
    t.campoFixoG = q.text(s("CampoFixoG"));
    t.tipoBaixa = inteiroOpcional(q, "TipoBaixa");
    t.valRecebido = valorOpcional(q, "Val_Recebido");
    t.valRemun = valorOpcional(q, "Val_Remun");
    t.datTipoBaixa = dataTitulo(q, "Dat_TipoBaixa");
    t.datComplemento = dataTitulo(q, "Dat_Complemento");
    t.motiCancArrec = q.text(s("Moti_Canc_Arrec"));
    t.situacao = q.text(s("Situacao"));
    t.valAcordo = inteiroOpcional(q, "Val_Acordo");
    t.numInsc = q.text(s("NumInsc"));
    t.tipoCliente = q.text(s("TipoCliente"));
    t.situacaoUC = q.text(s("Situacao_UC"));
    t.exportaTitulo = q.toInt(s("exporta_titulo")) != 0;
    t.codigoPrestador = inteiroOpcional(q, "codigo_prestador");
    t.nrDevedor = q.toLongLong(s("NrDevedor"));
    t.nrUC = q.toLongLong(s("NrUC"));
    t.situacaoAjuizamento = q.text(s("situacao_ajuizamento"));
    t.dataImportacao = q.dateTime(s("data_importacao"));
    return t;
}

QVariant textoOuNulo(const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); }

// The title selection's joins: the folder of the client of that name, its
// other party, type of action and court division (the last lawsuit's).
const char* const kJuncaoExportacao =
    "FROM Rirod_Titulo T "
    "JOIN Rirod_Pastas P ON P.Codigo_Comp = T.Codigo_Comp "
    "JOIN Rirod_CliFor C ON C.Codigo = P.Cliente "
    "JOIN (SELECT Codigo, MIN(Descricao) AS Descricao FROM Rirod_Outra_Parte GROUP BY Codigo) O "
    "  ON O.Codigo = T.Codigo_OutraParte "
    "JOIN Rirod_TipoP TP ON TP.Codigo = P.TipoP "
    "JOIN rirod_varas V ON V.Codigo = COALESCE(NULLIF(P.Varas_3, ''), NULLIF(P.Varas_2, ''), NULLIF(P.Varas_1, ''), P.Varas) "
    "WHERE T.exporta_titulo = 1 AND T.codigo_prestador = :prestador AND C.Nome = :cliente ";

} // namespace

std::vector<TituloCobranca> LeTitulosPasta(db::Database& db, const QString& pasta)
{
    Query q = db.select(s("SELECT * FROM Rirod_Titulo WHERE Codigo_Comp = :p ORDER BY NrFatura, Id_Titulo"), {{s("p"), pasta}});
    std::vector<TituloCobranca> r;
    while (q.next()) r.push_back(leTituloCobranca(q));
    return r;
}

std::optional<UnidadeConsumidora> LeUnidadeConsumidora(db::Database& db, int codigoUC)
{
    Query q = db.select(s("SELECT NomRua, NumRua, Complemento, NomBairro, NomCidade, EstadoCidade, CEP "
                         "FROM Rirod_UnidadeConsumidora WHERE codigo_uc = :c"),
                       {{s("c"), codigoUC}});
    if (!q.next()) return std::nullopt;
    return UnidadeConsumidora{q.text(s("NomRua")),    q.text(s("NumRua")),    q.text(s("Complemento")),
                              q.text(s("NomBairro")), q.text(s("NomCidade")), q.text(s("EstadoCidade")),
                              q.text(s("CEP"))};
}

std::optional<EnderecoEntrega> LeEnderecoEntrega(db::Database& db, int codigoEndereco)
{
    Query q = db.select(s("SELECT NomRua, NrRua, Complemento, NomBairro, NomCidade, Estado, CEP, Fone1, Fone2 "
                         "FROM Rirod_EnderecoEntrega WHERE codigo_enderecoentrega = :c"),
                       {{s("c"), codigoEndereco}});
    if (!q.next()) return std::nullopt;
    return EnderecoEntrega{q.text(s("NomRua")),    q.text(s("NrRua")), q.text(s("Complemento")),
                           q.text(s("NomBairro")), q.text(s("NomCidade")), q.text(s("Estado")),
                           q.text(s("CEP")),       q.text(s("Fone1")), q.text(s("Fone2"))};
}

bool GravaDecisaoTitulo(db::Database& db, qint64 codigo, const QString& ajuizamento, const QString& situacao)
{
    db::Transaction tr(db);
    const db::Params p{{s("c"), codigo}, {s("a"), textoOuNulo(ajuizamento)}, {s("s"), textoOuNulo(situacao)}};
    const QString sql = ajuizamento.isEmpty()
        ? s("UPDATE Rirod_Titulo SET situacao_ajuizamento = :s, exporta_titulo = 1 WHERE Id_Titulo = :c")
        : s("UPDATE Rirod_Titulo SET Ajuizamento = :a, situacao_ajuizamento = :s, exporta_titulo = 1 WHERE Id_Titulo = :c");
    db::Params usados = p;
    if (ajuizamento.isEmpty()) usados.remove(s("a"));
    if (db.exec(sql, usados) == 0) return false;
    // The debtor's other titles of the folder take the saved title's decision.
    db.exec(s("UPDATE Rirod_Titulo SET Ajuizamento = (SELECT X.Ajuizamento FROM Rirod_Titulo X WHERE X.Id_Titulo = :c), "
              "exporta_titulo = 1 "
              "WHERE Id_Titulo <> :c AND EXISTS (SELECT 1 FROM Rirod_Titulo X WHERE X.Id_Titulo = :c "
              "AND X.Codigo_Comp = Rirod_Titulo.Codigo_Comp "
              "AND (X.Codigo_OutraParte = Rirod_Titulo.Codigo_OutraParte "
              "OR (X.Codigo_OutraParte IS NULL AND Rirod_Titulo.Codigo_OutraParte IS NULL)))"),
            {{s("c"), codigo}});
    tr.commit();
    return true;
}

std::vector<EmpresaTitulo> LeEmpresasTitulo(db::Database& db)
{
    Query q = db.select(s("SELECT SiglaEmpresa, NomeEmpresa FROM rirod_empresatitulo ORDER BY NomeEmpresa, SiglaEmpresa"));
    std::vector<EmpresaTitulo> r;
    while (q.next()) r.push_back({q.text(s("SiglaEmpresa")), q.text(s("NomeEmpresa"))});
    return r;
}

std::vector<PrestadorServico> LePrestadoresServico(db::Database& db)
{
    Query q = db.select(s("SELECT codigo_prestador, nome_prestador FROM rirod_prestador_servico "
                         "ORDER BY nome_prestador, codigo_prestador"));
    std::vector<PrestadorServico> r;
    while (q.next()) r.push_back({q.toInt(s("codigo_prestador")), q.text(s("nome_prestador"))});
    return r;
}

std::vector<TituloExportacao> LeTitulosExportacao(db::Database& db, const QString& cliente, int prestador)
{
    Query q = db.select(s("SELECT T.Id_Titulo, T.Codigo_Comp, T.NrDevedor, T.NrUC, T.OrigemFatura, T.NrFatura, "
                         "T.situacao_ajuizamento, "
                         "COALESCE(NULLIF(P.NumPrc3, ''), NULLIF(P.NumPrc2, ''), NULLIF(P.NumPrc1, ''), '') AS NumeroProcesso, "
                         "O.Descricao AS OutraParteDesc, V.Descricao AS VaraDesc, P.Comarca, TP.Descricao AS TipoAcao, "
                         "COALESCE(P.Dt_distr_3, P.Dt_distr_2, P.Dt_distr_1) AS DataDistribuicao, P.Dt_Saida, P.ValorFinal ") +
                           s(kJuncaoExportacao) + s("ORDER BY T.Codigo_Comp, T.NrFatura, T.Id_Titulo"),
                       {{s("cliente"), cliente}, {s("prestador"), prestador}});
    std::vector<TituloExportacao> r;
    while (q.next()) {
        TituloExportacao t;
        t.codigo = q.toLongLong(s("Id_Titulo"));
        ProcessoTitulo& p = t.processo;
        p.codigoComp = q.text(s("Codigo_Comp"));
        p.numeroProcesso = q.text(s("NumeroProcesso"));
        p.outraParte = q.text(s("OutraParteDesc"));
        p.vara = q.text(s("VaraDesc"));
        p.comarca = q.text(s("Comarca"));
        p.tipoAcao = q.text(s("TipoAcao"));
        p.dataDistribuicao = dataTitulo(q, "DataDistribuicao");
        p.situacaoAjuizamento = q.text(s("situacao_ajuizamento"));
        p.dataSaida = dataTitulo(q, "Dt_Saida");
        p.valorFinal = valorOpcional(q, "ValorFinal");
        p.nrDevedor = q.toLongLong(s("NrDevedor"));
        t.nrUC = q.toLongLong(s("NrUC"));
        t.origemFatura = q.text(s("OrigemFatura"));
        t.nrFatura = q.text(s("NrFatura"));
        r.push_back(std::move(t));
    }
    return r;
}

std::vector<MovimentoExportacao> LeMovimentosExportacao(db::Database& db, const QString& pasta)
{
    Query q = db.select(s("SELECT M.Data, M.Descricao, "
                         "(SELECT MIN(C.Descricao) FROM Rirod_CodMov C WHERE C.Codigo = M.CodMov) AS TipoMov "
                         "FROM Rirod_ProcMov M WHERE M.Codigo_Comp = :p ORDER BY M.Data DESC, M.Ident DESC"),
                       {{s("p"), pasta}});
    std::vector<MovimentoExportacao> r;
    while (q.next()) r.push_back({dataTitulo(q, "Data"), q.text(s("Descricao")), q.text(s("TipoMov"))});
    return r;
}

std::vector<TituloAdministrativo> LeTitulosAdministrativos(db::Database& db, const QString& cliente, int prestador)
{
    Query q = db.select(s("SELECT T.Id_Titulo, T.NrFatura, T.Ajuizamento FROM Rirod_Titulo T "
                         "JOIN Rirod_Pastas P ON P.Codigo_Comp = T.Codigo_Comp "
                         "JOIN Rirod_CliFor C ON C.Codigo = P.Cliente "
                         "WHERE T.exporta_titulo = 1 AND T.ajuizamento_original = '00' "
                         "AND T.codigo_prestador = :prestador AND C.Nome = :cliente "
                         "ORDER BY T.Codigo_Comp, T.NrFatura, T.Id_Titulo"),
                       {{s("cliente"), cliente}, {s("prestador"), prestador}});
    std::vector<TituloAdministrativo> r;
    while (q.next()) r.push_back({q.toLongLong(s("Id_Titulo")), q.text(s("NrFatura")), q.text(s("Ajuizamento"))});
    return r;
}

int TomaControleRetorno(db::Database& db, const QString& sigla)
{
    const QVariant v = db.scalar(s("UPDATE rirod_empresatitulo SET controle_retorno = COALESCE(controle_retorno, 0) + 1 "
                                   "WHERE SiglaEmpresa = :s RETURNING controle_retorno"),
                                 {{s("s"), sigla}});
    return v.isValid() && !v.isNull() ? v.toInt() : 1;
}

void BaixaTitulosExportados(db::Database& db, const QList<qint64>& codigos)
{
    for (qint64 c : codigos) db.exec(s("UPDATE Rirod_Titulo SET exporta_titulo = 0 WHERE Id_Titulo = :c"), {{s("c"), c}});
}

} // namespace lavrix::case_intake
