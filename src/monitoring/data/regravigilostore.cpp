#include "monitoring/data/regravigilostore.h"

#include "core/audit/audit.h"
#include "folders/lawsuits/servicodistribuicao.h"
#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"
#include "publications/rules/numeroprocessocnj.h"

namespace lavrix::monitoring {

using ::lavrix::text::s;

namespace regrastore {

const char* const kArquivoAuditoria = "VigiloRegras";

QVariantList lista(const QStringList& codigos)
{
    QVariantList v;
    for (const QString& c : codigos) v << c;
    return v;
}

std::optional<int> inteiroOpcional(const db::Query& q, const QString& coluna)
{
    if (q.isNull(coluna)) return std::nullopt;
    return q.toInt(coluna);
}

// The instance goes to the removal queue: pending for the outside service
// when it reached it, settled at once otherwise.
void enfileiraRemocao(db::Database& db, const QString& numero, const QString& instancia, bool integrado)
{
    db.exec(s("INSERT INTO Rirod_Vigilo_Excluir (nr_processo, codigo_instancia, Data_Exclusao) VALUES (:n, :i, :d)"),
            {{s("n"), publications::cnj::DigitosProcesso(numero)},
             {s("i"), instancia},
             {s("d"), integrado ? QVariant(QMetaType(QMetaType::QDateTime)) : QVariant(QDateTime::currentDateTime())}});
}

// UsaPluvo and Cod_Regra of the folder follow its member rows: 1 and the
// rule of one of them while any is left, 0 and null after the last.
void acertaPasta(db::Database& db, const QString& pasta)
{
    const QVariant regra =
        db.scalar(s("SELECT MIN(codigo_regra) FROM Rirod_PluvoConfigRegraProcessos WHERE codigo_comp = :p"), {{s("p"), pasta}});
    const bool tem = regra.isValid() && !regra.isNull();
    db.exec(s("UPDATE Rirod_Pastas SET UsaPluvo = :u, Cod_Regra = :r WHERE Codigo_Comp = :p"),
            {{s("u"), tem ? 1 : 0}, {s("r"), tem ? regra : QVariant(QMetaType(QMetaType::Int))}, {s("p"), pasta}});
}

// A member row's own columns (codigo, codigo_regra, nr_processo,
// codigo_instancia, the instance's nivel and the integration dates).
MembroRegra leMembro(const db::Query& q)
{
    MembroRegra m;
    m.codigo = q.toInt(s("codigo"));
    m.codigoRegra = q.toInt(s("codigo_regra"));
    m.nrProcesso = q.text(s("nr_processo"));
    m.instancia = q.text(s("codigo_instancia"));
    m.nivelInstancia = inteiroOpcional(q, s("nivel"));
    if (!q.isNull(s("Data_Integracao"))) m.dataIntegracao = q.dateTime(s("Data_Integracao"));
    if (!q.isNull(s("Data_Integracao_Peca"))) m.dataIntegracaoPeca = q.dateTime(s("Data_Integracao_Peca"));
    return m;
}

RegraVigilo leRegra(const db::Query& q)
{
    RegraVigilo r;
    r.codigo = q.toInt(s("Codigo"));
    r.nome = q.text(s("nome_regra"));
    r.dias = q.text(s("dias_regra"));
    r.horaPrimeiro = q.text(s("hora_primeiro"));
    r.horaSegunda = q.text(s("hora_segunda"));
    r.usuario = q.text(s("usuario"));
    const QDate filtro = q.date(s("data_filtro"));
    r.dataFiltro = filtro.isValid() && filtro > QDate(1899, 12, 30) ? filtro : QDate();
    r.buscaPeca = q.toInt(s("busca_peca"));
    return r;
}

const char* const kColunasRegra =
    "SELECT Codigo, nome_regra, dias_regra, hora_primeiro, hora_segunda, usuario, data_filtro, busca_peca "
    "FROM Rirod_PluvoConfigRegra ";

QVariant dataFiltro(const RegraVigilo& r)
{
    return r.dataFiltro.isValid() ? QDateTime(r.dataFiltro, QTime(0, 0)) : DataFiltroRegraVazia();
}

struct MembroFila {
    QString pasta, numero, instancia;
    bool integrado = false;
};

// The member rows of the condition, read whole before any write.
QList<MembroFila> leMembros(db::Database& db, const QString& condicao, const db::Params& p)
{
    QList<MembroFila> lista;
    db::Query q = db.select(s("SELECT codigo_comp, nr_processo, codigo_instancia, Data_Integracao "
                              "FROM Rirod_PluvoConfigRegraProcessos WHERE ") + condicao + s(" ORDER BY codigo"),
                            p);
    while (q.next())
        lista.append({q.text(s("codigo_comp")), q.text(s("nr_processo")), q.text(s("codigo_instancia")),
                      !q.isNull(s("Data_Integracao"))});
    return lista;
}

} // namespace regrastore

QDateTime DataFiltroRegraVazia() { return QDateTime(QDate(1899, 12, 29), QTime(0, 0)); }

QList<RegraVigilo> ListaRegrasVigilo(db::Database& db)
{
    QList<RegraVigilo> lista;
    db::Query q = db.select(QString::fromLatin1(regrastore::kColunasRegra) + s("ORDER BY Codigo"));
    while (q.next()) lista << regrastore::leRegra(q);
    return lista;
}

std::optional<RegraVigilo> LeRegraVigilo(db::Database& db, int codigo)
{
    db::Query q = db.select(QString::fromLatin1(regrastore::kColunasRegra) + s("WHERE Codigo = :c"), {{s("c"), codigo}});
    if (!q.next()) return std::nullopt;
    return regrastore::leRegra(q);
}

QList<MembroRegra> ListaMembrosRegra(db::Database& db, int regra)
{
    QList<MembroRegra> lista;
    db::Query q = db.select(
        s("SELECT m.codigo, m.codigo_regra, m.codigo_comp, m.nr_processo, c.Nome, m.codigo_instancia, i.nivel, "
          "m.Data_Integracao, m.Data_Integracao_Peca, "
          "(SELECT MAX(d.D_UF) FROM Rirod_Distribuicao d WHERE d.Codigo_Comp = m.codigo_comp "
          "AND d.D_NumPrc_Sonumeros = m.nr_processo AND d.D_Codigo_Inst = m.codigo_instancia "
          "AND d.PluvoRobotID IS NOT NULL) AS UF "
          "FROM Rirod_PluvoConfigRegraProcessos m LEFT JOIN Rirod_Pastas p ON p.Codigo_Comp = m.codigo_comp "
          "LEFT JOIN Rirod_CliFor c ON c.Codigo = p.Cliente LEFT JOIN Rirod_Instancia i ON i.Codigo = m.codigo_instancia "
          "WHERE m.codigo_regra = :r ORDER BY m.codigo"),
        {{s("r"), regra}});
    while (q.next()) {
        MembroRegra m = regrastore::leMembro(q);
        m.pasta = q.text(s("codigo_comp"));
        m.cliente = q.text(s("Nome"));
        m.uf = q.text(s("UF"));
        lista << m;
    }
    return lista;
}

int InsereRegraVigilo(db::Database& db, const RegraVigilo& r)
{
    return db
        .scalar(s("INSERT INTO Rirod_PluvoConfigRegra (nome_regra, dias_regra, hora_primeiro, hora_segunda, usuario, "
                  "data_filtro, busca_peca) VALUES (:n, :d, :h1, :h2, :u, :f, :b) RETURNING Codigo"),
                {{s("n"), r.nome},
                 {s("d"), r.dias},
                 {s("h1"), r.horaPrimeiro},
                 {s("h2"), r.horaSegunda},
                 {s("u"), r.usuario},
                 {s("f"), regrastore::dataFiltro(r)},
                 {s("b"), r.buscaPeca}})
        .toInt();
}

void GravaRegraVigilo(db::Database& db, const RegraVigilo& r)
{
    db::Transaction t(db);
    db.exec(s("UPDATE Rirod_PluvoConfigRegra SET hora_primeiro = :h1, hora_segunda = :h2, dias_regra = :d, "
              "data_filtro = :f, busca_peca = :b WHERE Codigo = :c"),
            {{s("h1"), r.horaPrimeiro},
             {s("h2"), r.horaSegunda},
             {s("d"), r.dias},
             {s("f"), regrastore::dataFiltro(r)},
             {s("b"), r.buscaPeca},
             {s("c"), r.codigo}});
    db.exec(s("UPDATE Rirod_PluvoConfigRegraProcessos SET hora_primeiro = :h1, hora_segundo = :h2, dias_regra = :d "
              "WHERE codigo_regra = :c"),
            {{s("h1"), r.horaPrimeiro}, {s("h2"), r.horaSegunda}, {s("d"), r.dias}, {s("c"), r.codigo}});
    t.commit();
}

void ApagaRegraVigilo(db::Database& db, int codigo, const QString& usuario)
{
    const std::optional<RegraVigilo> regra = LeRegraVigilo(db, codigo);
    if (!regra) return;
    db::Transaction t(db);
    core::GravaSegNaConexao(db, usuario, QString::fromLatin1(regrastore::kArquivoAuditoria), s("Excluir"), regra->nome,
                            QString::number(codigo), s("Exclusão da regra dos processos"));
    QStringList pastas;
    for (const regrastore::MembroFila& m : regrastore::leMembros(db, s("codigo_regra = :r"), {{s("r"), codigo}})) {
        regrastore::enfileiraRemocao(db, m.numero, m.instancia, m.integrado);
        if (!pastas.contains(m.pasta)) pastas << m.pasta;
    }
    db.exec(s("DELETE FROM Rirod_PluvoConfigRegraProcessos WHERE codigo_regra = :r"), {{s("r"), codigo}});
    db.exec(s("DELETE FROM Rirod_PluvoConfigRegra WHERE Codigo = :r"), {{s("r"), codigo}});
    for (const QString& p : pastas) regrastore::acertaPasta(db, p);
    t.commit();
}

void GravaProcessoRegra(db::Database& db, const ProcessoRegra& p)
{
    const QString numero = publications::cnj::DigitosProcesso(p.numero);
    db::Transaction t(db);
    if (p.substitui)
        db.exec(s("DELETE FROM Rirod_PluvoConfigRegraProcessos WHERE codigo_comp = :p"), {{s("p"), p.pasta}});
    db.exec(s("DELETE FROM Rirod_Vigilo_Excluir WHERE Data_Exclusao IS NULL AND nr_processo = :n AND codigo_instancia = :i"),
            {{s("n"), numero}, {s("i"), p.instancia}});
    db.exec(s("INSERT INTO Rirod_PluvoConfigRegraProcessos (codigo_regra, codigo_comp, nr_processo, dias_regra, "
              "hora_primeiro, hora_segundo, usuario, codigo_instancia) VALUES (:r, :p, :n, :d, :h1, :h2, :u, :i)"),
            {{s("r"), p.regra},
             {s("p"), p.pasta},
             {s("n"), numero},
             {s("d"), p.dias},
             {s("h1"), p.horaPrimeiro},
             {s("h2"), p.horaSegundo},
             {s("u"), p.usuario},
             {s("i"), p.instancia}});
    db.exec(s("UPDATE Rirod_Pastas SET UsaPluvo = 1, Cod_Regra = :r WHERE Codigo_Comp = :p"),
            {{s("r"), p.regra}, {s("p"), p.pasta}});
    QList<qlonglong> instancias;
    db::Query q = db.select(s("SELECT D_Codigo FROM Rirod_Distribuicao WHERE Codigo_Comp = :p AND D_NumPrc_Sonumeros = :n"),
                            {{s("p"), p.pasta}, {s("n"), numero}});
    while (q.next()) instancias << q.toLongLong(s("D_Codigo"));
    folders::ServicoDistribuicao distribuicao(db);
    for (qlonglong codigo : instancias) distribuicao.altera(p.pasta, codigo, {{s("PluvoRobotID"), 100}});
    t.commit();
}

void RetiraMembroRegra(db::Database& db, int membro, const QString& usuario)
{
    db::Transaction t(db);
    const QList<regrastore::MembroFila> lidos = regrastore::leMembros(db, s("codigo = :m"), {{s("m"), membro}});
    if (lidos.isEmpty()) return;
    const regrastore::MembroFila& m = lidos.first();
    core::GravaSegNaConexao(db, usuario, QString::fromLatin1(regrastore::kArquivoAuditoria), s("Excluir"), m.pasta,
                            QString::number(membro), QString());
    regrastore::enfileiraRemocao(db, m.numero, m.instancia, m.integrado);
    db.exec(s("DELETE FROM Rirod_PluvoConfigRegraProcessos WHERE codigo = :m"), {{s("m"), membro}});
    regrastore::acertaPasta(db, m.pasta);
    t.commit();
}

void RetiraPastaDaRegra(db::Database& db, int regraAntiga, const QString& pasta)
{
    const db::Params chave{{s("r"), regraAntiga}, {s("p"), pasta}};
    const QList<regrastore::MembroFila> membros = regrastore::leMembros(db, s("codigo_regra = :r AND codigo_comp = :p"), chave);
    for (const regrastore::MembroFila& m : membros) regrastore::enfileiraRemocao(db, m.numero, m.instancia, m.integrado);
    db.exec(s("DELETE FROM Rirod_PluvoConfigRegraProcessos WHERE codigo_regra = :r AND codigo_comp = :p"), chave);
}

bool InscreveProcessoAtual(db::Database& db, int regra, const QString& pasta, const QString& usuario)
{
    db::Query q = db.select(s("SELECT D_Codigo, D_NumPrc, D_Codigo_Inst FROM Rirod_Distribuicao "
                              "WHERE Codigo_Comp = :p AND D_Atual = 1 ORDER BY D_Codigo"),
                            {{s("p"), pasta}});
    if (!q.next()) return false;
    const qlonglong dCodigo = q.toLongLong(s("D_Codigo"));
    const QString numero = publications::cnj::DigitosProcesso(q.text(s("D_NumPrc")));
    const QString instancia = q.text(s("D_Codigo_Inst"));
    if (numero.isEmpty()) return false;
    const std::optional<RegraVigilo> r = LeRegraVigilo(db, regra);
    if (!r) return false;
    const bool existe = db.scalar(s("SELECT COUNT(*) FROM Rirod_PluvoConfigRegraProcessos WHERE codigo_comp = :p "
                                    "AND COALESCE(codigo_instancia, '') = :i AND nr_processo = :n"),
                                  {{s("p"), pasta}, {s("i"), instancia}, {s("n"), numero}})
                            .toInt() > 0;
    if (!existe)
        db.exec(s("INSERT INTO Rirod_PluvoConfigRegraProcessos (codigo_regra, codigo_comp, nr_processo, dias_regra, "
                  "hora_primeiro, hora_segundo, usuario, codigo_instancia) VALUES (:r, :p, :n, :d, :h1, :h2, :u, :i)"),
                {{s("r"), regra},
                 {s("p"), pasta},
                 {s("n"), numero},
                 {s("d"), r->dias},
                 {s("h1"), r->horaPrimeiro},
                 {s("h2"), r->horaSegunda},
                 {s("u"), usuario},
                 {s("i"), instancia}});
    db.exec(s("UPDATE Rirod_Pastas SET UsaPluvo = 1 WHERE Codigo_Comp = :p"), {{s("p"), pasta}});
    folders::ServicoDistribuicao(db).altera(pasta, dCodigo, {{s("PluvoRobotID"), 100}});
    return !existe;
}

std::optional<MembroRegra> LeInscricaoInstancia(db::Database& db, qlonglong dCodigo, QDateTime* ultimoRecebimento)
{
    db::Query d = db.select(s("SELECT Codigo_Comp, D_NumPrc_Sonumeros, D_Codigo_Inst, D_UF, PluvoRobotID, PluvoDataUlt "
                              "FROM Rirod_Distribuicao WHERE D_Codigo = :d"),
                            {{s("d"), dCodigo}});
    if (!d.next() || d.isNull(s("PluvoRobotID"))) return std::nullopt;
    if (ultimoRecebimento) *ultimoRecebimento = d.isNull(s("PluvoDataUlt")) ? QDateTime() : d.dateTime(s("PluvoDataUlt"));
    db::Query q = db.select(
        s("SELECT m.codigo, m.codigo_regra, m.nr_processo, m.codigo_instancia, i.nivel, m.Data_Integracao, "
          "m.Data_Integracao_Peca FROM Rirod_PluvoConfigRegraProcessos m "
          "LEFT JOIN Rirod_Instancia i ON i.Codigo = m.codigo_instancia "
          "WHERE m.nr_processo = :n AND m.codigo_comp = :p AND m.codigo_instancia = :i ORDER BY m.codigo"),
        {{s("n"), publications::cnj::DigitosProcesso(d.text(s("D_NumPrc_Sonumeros")))},
         {s("p"), d.text(s("Codigo_Comp"))},
         {s("i"), d.text(s("D_Codigo_Inst"))}});
    if (!q.next()) return std::nullopt;
    MembroRegra m = regrastore::leMembro(q);
    m.pasta = d.text(s("Codigo_Comp"));
    m.uf = d.text(s("D_UF"));
    return m;
}

std::optional<PastaParaRegra> LePastaParaRegra(db::Database& db, const QString& pasta)
{
    db::Query q = db.select(s("SELECT NumPrc1 FROM Rirod_Pastas WHERE Codigo_Comp = :p"), {{s("p"), pasta}});
    if (!q.next()) return std::nullopt;
    PastaParaRegra r;
    r.numero = q.text(s("NumPrc1"));
    const QString digitos = publications::cnj::DigitosProcesso(r.numero);
    // The instance whose number is the folder's, the current one first; the
    // first instance row when none has that number.
    db::Query d = db.select(s("SELECT D_Codigo_Inst, D_NumPrc_Sonumeros, D_Atual FROM Rirod_Distribuicao "
                              "WHERE Codigo_Comp = :p ORDER BY D_Codigo"),
                            {{s("p"), pasta}});
    bool primeira = true;
    int melhor = -1;
    while (d.next()) {
        const int peso = d.text(s("D_NumPrc_Sonumeros")) == digitos && !digitos.isEmpty() ? (d.toInt(s("D_Atual")) == 1 ? 2 : 1) : 0;
        if (primeira || peso > melhor) {
            r.instancia = d.text(s("D_Codigo_Inst"));
            melhor = peso;
            primeira = false;
        }
    }
    return r;
}

std::optional<int> RegraDaPastaVigilo(db::Database& db, const QString& pasta)
{
    const QVariant v =
        db.scalar(s("SELECT MIN(codigo_regra) FROM Rirod_PluvoConfigRegraProcessos WHERE codigo_comp = :p"), {{s("p"), pasta}});
    if (!v.isValid() || v.isNull()) return std::nullopt;
    return v.toInt();
}

MarcasCredenciais LeMarcasCredenciais(db::Database& db)
{
    MarcasCredenciais m;
    db::Query q = db.select(s("SELECT usu_bot, sen_bot, usu_peca_bot, sen_peca_bot, usu_kurier_andamento FROM Rirod_PluvoConfig"));
    if (!q.next()) return m;
    const auto cheio = [&q](const char* c) { return !q.text(QString::fromLatin1(c)).trimmed().isEmpty(); };
    m.robotAndamentos = cheio("usu_bot") && cheio("sen_bot");
    m.robotPecas = cheio("usu_peca_bot") && cheio("sen_peca_bot");
    m.outroAndamentos = cheio("usu_kurier_andamento");
    return m;
}

QHash<QString, TribunalIntegracao> LeTribunaisIntegracao(db::Database& db)
{
    QHash<QString, TribunalIntegracao> h;
    db::Query q = db.select(s("SELECT tribunal, andamento, pecas FROM Rirod_Tribunal_Integracao ORDER BY id"));
    while (q.next()) {
        const QString sigla = q.text(s("tribunal")).trimmed().toUpper();
        if (!h.contains(sigla)) h.insert(sigla, {q.toInt(s("andamento")) != 0, q.toInt(s("pecas")) != 0});
    }
    return h;
}

QList<LinhaResultadoRegra> PesquisaPastasRegra(db::Database& db, const FiltroPastasRegra& f)
{
    using db::SqlCondition;
    QList<SqlCondition> c;
    const auto emLista = [&c](const char* coluna, const QStringList& codigos) {
        if (!codigos.isEmpty()) c << SqlCondition::in(QString::fromLatin1(coluna), regrastore::lista(codigos));
    };
    const auto igual = [&c](const char* coluna, const QString& valor) {
        if (!valor.isEmpty()) c << SqlCondition::equals(QString::fromLatin1(coluna), valor);
    };
    if (f.usarData != DataPesquisa::NaoUsar) {
        // The period's days: DATE columns compare with dates, the others
        // with the start of each day.
        const bool soData = f.usarData == DataPesquisa::EntradaProcesso;
        const auto limite = [soData](const QDate& d) {
            if (!d.isValid()) return QVariant();
            return soData ? QVariant(d) : QVariant(QDateTime(d, QTime(0, 0)));
        };
        const QVariant de = limite(f.inicio), ate = limite(f.fim.isValid() ? f.fim.addDays(1) : QDate());
        if (f.usarData == DataPesquisa::CadastroPasta) c << SqlCondition::halfOpen(s("P.Dt_Cad"), de, ate);
        else if (soData) c << SqlCondition::halfOpen(s("D.D_Data_Ent"), de, ate);
        else if (const SqlCondition periodo = SqlCondition::halfOpen(s("M.Data_Mov"), de, ate); !periodo.isEmpty())
            c << SqlCondition(s("EXISTS (SELECT 1 FROM Rirod_ProcMov M WHERE M.Codigo_Comp = P.Codigo_Comp AND ")
                                  + periodo.positionalSql() + s(")"),
                              periodo.values());
    }
    emLista("P.Cliente", f.clientes);
    igual("P.Setor", f.setor);
    igual("P.Status", f.status);
    emLista("P.Advogado", f.advogados);
    emLista("P.Unidade", f.unidades);
    igual("P.Codigo_Comp", f.pasta);
    igual("P.NumPrc1", f.numeroProcesso);
    igual("P.Contrato", f.contrato);
    emLista("P.TipoP", f.tiposProjeto);
    emLista("P.FaseP", f.fasesProjeto);
    emLista("P.Tribunal", f.tribunais);
    emLista("P.Instancia", f.instancias);
    emLista("P.Comarca", f.cidades);
    if (f.valorDe && f.valorAte && *f.valorDe >= 0 && *f.valorAte > 0)
        c << SqlCondition(s("P.ValorCausa BETWEEN ? AND ?"), {*f.valorDe, *f.valorAte});
    emLista("P.Psucesso", f.possibilidadesPerda);
    igual("P.StatusPrc", f.statusProcesso);
    igual("D.D_UF", f.uf);
    const auto existe = [&c](const char* tabela, const char* coluna, const QStringList& codigos) {
        if (codigos.isEmpty()) return;
        const SqlCondition dentro = SqlCondition::in(s("X.") + QString::fromLatin1(coluna), regrastore::lista(codigos));
        c << SqlCondition(s("EXISTS (SELECT 1 FROM %1 X WHERE X.Codigo_Comp = P.Codigo_Comp AND ").arg(QString::fromLatin1(tabela))
                              + dentro.positionalSql() + s(")"),
                          dentro.values());
    };
    existe("Rirod_ProcMov", "CodMov", f.movimentacoes);
    existe("Rirod_ObjetosMov", "Decisao", f.decisoes);
    const SqlCondition filtro = SqlCondition::allOf(c);
    QList<LinhaResultadoRegra> lista;
    db::Query q = db.select(
        s("SELECT DISTINCT P.Codigo_Comp, C.Nome, P.NumPrc1, D.D_Codigo_Inst, I.Codigo AS CODIGO_INSTANCIA, "
          "I.nivel AS Nivel_INSTANCIA, D.D_UF AS UF FROM Rirod_Pastas P "
          "JOIN Rirod_Distribuicao D ON D.Codigo_Comp = P.Codigo_Comp AND D.D_Atual = 1 "
          "LEFT JOIN Rirod_CliFor C ON C.Codigo = P.Cliente LEFT JOIN Rirod_Instancia I ON I.Codigo = D.D_Codigo_Inst "
          "WHERE 1 = 1")
            + filtro.andClause() + s(" ORDER BY P.Codigo_Comp"),
        filtro.params());
    while (q.next()) {
        LinhaResultadoRegra l;
        l.pasta = q.text(s("Codigo_Comp"));
        l.cliente = q.text(s("Nome"));
        l.numero = q.text(s("NumPrc1"));
        l.instanciaDistribuicao = q.text(s("D_Codigo_Inst"));
        l.codigoInstancia = q.text(s("CODIGO_INSTANCIA"));
        l.nivelInstancia = regrastore::inteiroOpcional(q, s("Nivel_INSTANCIA"));
        l.uf = q.text(s("UF"));
        lista << l;
    }
    return lista;
}

QList<ItemCodigo> ListaFiltro(db::Database& db, ListaFiltroRegra lista)
{
    using L = ListaFiltroRegra;
    const char* sql = "";
    switch (lista) {
    case L::Advogados: sql = "SELECT Codigo, Nome FROM Rirod_Advogado WHERE Status = 'Ativo' ORDER BY Nome"; break;
    case L::Unidades: sql = "SELECT Codigo, Descricao FROM Rirod_Unidade ORDER BY Descricao"; break;
    case L::TiposProjeto: sql = "SELECT Codigo, Descricao FROM Rirod_TipoP ORDER BY Descricao"; break;
    case L::FasesProjeto: sql = "SELECT Codigo, Descricao FROM Rirod_FaseP ORDER BY Descricao"; break;
    case L::Tribunais: sql = "SELECT Codigo, Descricao FROM Rirod_Tribunais ORDER BY Descricao"; break;
    case L::Instancias: sql = "SELECT Codigo, Descicao FROM Rirod_Instancia ORDER BY Descicao"; break;
    case L::Cidades: sql = "SELECT Cidade, Cidade || ' - ' || COALESCE(UF, '') FROM Rirod_Capitais ORDER BY Cidade, UF"; break;
    case L::PossibilidadesPerda: sql = "SELECT Codigo, Codigo FROM Rirod_P_Sucesso ORDER BY Codigo"; break;
    case L::Movimentacoes: return ListaMovimentacoesFolha(db);
    case L::Decisoes: sql = "SELECT Codigo, Descricao FROM Rirod_Decisoes ORDER BY Descricao"; break;
    }
    QList<ItemCodigo> itens;
    db::Query q = db.select(QString::fromUtf8(sql));
    while (q.next()) itens.append({q.value(0).toString(), q.value(1).toString()});
    return itens;
}

bool StatusPastaSimples(db::Database& db)
{
    return db.scalar(s("SELECT Status FROM Rirod_Default_ LIMIT 1")).toInt() != 0;
}

} // namespace lavrix::monitoring
