#include "case_intake/data/importplanfixodados.h"

#include "platform/db/query.h"
#include "platform/db/sqltext.h"

#include <QRegularExpression>
#include <stdexcept>

namespace lavrix::case_intake {

namespace {

QString q8(const char* t) { return QString::fromUtf8(t); }

// Identifiers come from the fixed tables of the layout, never from the
// workbook; checked once more before they enter a statement.
const QString& identificador(const QString& nome)
{
    static const QRegularExpression ok(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!ok.match(nome).hasMatch()) throw std::invalid_argument("identificador inválido: " + nome.toStdString());
    return nome;
}

} // namespace

QString UsuarioTodos() { return q8("TodosUsuarios"); }

std::vector<RegraCampoImportacao> LeRegrasCampos(db::Database& db, const QString& usuario)
{
    std::vector<RegraCampoImportacao> r;
    db::Query q = db.select(q8("SELECT campo_planilha, obrigatorio FROM Rirod_ImportPlan_Config WHERE usuario = :u ORDER BY id"),
                            {{q8("u"), usuario}});
    while (q.next()) r.push_back({q.text(q8("campo_planilha")), q.toInt(q8("obrigatorio")) != 0});
    return r;
}

void GravaRegrasCampos(db::Database& db, const QString& usuario, bool todos, const std::vector<RegraCampoImportacao>& regras)
{
    db::Transaction t(db);
    if (todos)
        db.exec(q8("DELETE FROM Rirod_ImportPlan_Config"));
    else
        db.exec(q8("DELETE FROM Rirod_ImportPlan_Config WHERE usuario = :u"), {{q8("u"), usuario}});
    const QString dono = todos ? UsuarioTodos() : usuario;
    for (const RegraCampoImportacao& r : regras)
        db.exec(q8("INSERT INTO Rirod_ImportPlan_Config (usuario, campo_planilha, obrigatorio, nao_solicitacampo) "
                   "VALUES (:u, :c, :o, 0)"),
                {{q8("u"), dono}, {q8("c"), r.campo}, {q8("o"), r.obrigatorio ? 1 : 0}});
    t.commit();
}

void ApagaTemporarias(db::Database& db, const QString& usuario)
{
    for (GrupoLayout g : {GrupoLayout::Produto, GrupoLayout::Prazo, GrupoLayout::Distribuicao, GrupoLayout::Movimentacao,
                          GrupoLayout::Objeto, GrupoLayout::Pasta})
        db.exec(q8("DELETE FROM %1 WHERE usuario = :u").arg(identificador(TabelaTemporaria(g))), {{q8("u"), usuario}});
}

bool HashJaEstagiado(db::Database& db, GrupoLayout grupo, const QString& hash, const QString& textoCortado)
{
    return db.scalar(q8("SELECT 1 FROM %1 WHERE hash = :h OR hash = :t").arg(identificador(TabelaTemporaria(grupo))),
                     {{q8("h"), hash}, {q8("t"), textoCortado}})
        .isValid();
}

bool ProcessoJaEstagiado(db::Database& db, const QString& digitos)
{
    if (digitos.isEmpty()) return false;
    return db.scalar(q8("SELECT 1 FROM Rirod_ImportPlanFixoPastas WHERE processo_digitos = :d"), {{q8("d"), digitos}})
        .isValid();
}

void InsereTemporaria(db::Database& db, GrupoLayout grupo, const QString& usuario, int linha, const QString& hash,
                      const QMap<QString, QString>& valores)
{
    QStringList colunas{q8("usuario"), q8("linha"), q8("hash")};
    QStringList marcas{q8(":usuario"), q8(":linha"), q8(":hash")};
    db::Params p{{q8("usuario"), usuario}, {q8("linha"), linha}, {q8("hash"), hash}};
    if (grupo == GrupoLayout::Pasta) {
        colunas << q8("processo_digitos");
        marcas << q8(":digitos");
        p.insert(q8("digitos"), db::soNumeros(valores.value(q8("Pasta.Processo"))));
    }
    int i = 0;
    for (const QString& campo : CamposDoGrupo(grupo)) {
        const QString marca = q8("v%1").arg(i++);
        colunas << identificador(ColunaTemporaria(campo));
        marcas << QLatin1Char(':') + marca;
        const QString v = valores.value(campo);
        p.insert(marca, v.isEmpty() ? QVariant() : QVariant(v));
    }
    db.exec(q8("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(identificador(TabelaTemporaria(grupo)), colunas.join(q8(", ")), marcas.join(q8(", "))),
            p);
}

std::vector<LinhaTemporaria> LeTemporarias(db::Database& db, GrupoLayout grupo, const QString& usuario)
{
    std::vector<LinhaTemporaria> r;
    const QStringList campos = CamposDoGrupo(grupo);
    db::Query q = db.select(q8("SELECT * FROM %1 WHERE usuario = :u ORDER BY linha, id").arg(identificador(TabelaTemporaria(grupo))),
                            {{q8("u"), usuario}});
    while (q.next()) {
        LinhaTemporaria l;
        l.linha = q.toInt(q8("linha"));
        for (const QString& c : campos) l.valores.insert(c, q.text(ColunaTemporaria(c)));
        r.push_back(std::move(l));
    }
    return r;
}

int ContaTemporarias(db::Database& db, const QString& usuario)
{
    return db.scalar(q8("SELECT COUNT(*) FROM Rirod_ImportPlanFixoPastas WHERE usuario = :u"), {{q8("u"), usuario}}).toInt();
}

std::optional<QString> BuscaAssociacao(db::Database& db, const QString& tabela, const QString& campo, const QString& valor)
{
    const QVariant v = db.scalar(q8("SELECT desc_Lavrix FROM Rirod_ImportPlan_Assoc WHERE nome_tabela = :t AND campo_tabela = :c "
                                    "AND fold(desc_planilha) = :v ORDER BY id"),
                                 {{q8("t"), tabela}, {q8("c"), campo}, {q8("v"), db::fold(valor.trimmed())}});
    if (!v.isValid()) return std::nullopt;
    return v.toString();
}

void GravaAssociacao(db::Database& db, const QString& valor, const QString& codigo, const QString& tabela, const QString& campo)
{
    db.exec(q8("INSERT INTO Rirod_ImportPlan_Assoc (desc_planilha, desc_Lavrix, nome_tabela, campo_tabela) VALUES (:v, :d, :t, :c)"),
            {{q8("v"), valor.trimmed()}, {q8("d"), codigo}, {q8("t"), tabela}, {q8("c"), campo}});
}

std::optional<QString> BuscaRegistro(db::Database& db, const RegistroAssociacao& r, const QString& valor)
{
    if (r.tabela.isEmpty()) return valor;
    // The code as written first (the registry's key), then code or name
    // without case and accents.
    if (r.colunaCodigo != r.colunaNome) {
        const QString t = valor.trimmed();
        bool inteiro = false;
        const qlonglong n = t.toLongLong(&inteiro);
        if (!r.codigoNumerico || inteiro) {
            const QVariant exato = db.scalar(q8("SELECT %2 FROM %1 WHERE %2 = :v")
                                                 .arg(identificador(r.tabela), identificador(r.colunaCodigo)),
                                             {{q8("v"), r.codigoNumerico ? QVariant(n) : QVariant(t)}});
            if (exato.isValid() && !exato.isNull()) return exato.toString();
        }
    }
    const QVariant v = db.scalar(q8("SELECT %2 FROM %1 WHERE fold(CAST(%2 AS VARCHAR(100))) = :v OR fold(%3) = :v ORDER BY %2")
                                     .arg(identificador(r.tabela), identificador(r.colunaCodigo), identificador(r.colunaNome)),
                                 {{q8("v"), db::fold(valor.trimmed())}});
    if (!v.isValid() || v.isNull()) return std::nullopt;
    return v.toString();
}

std::vector<std::pair<QString, QString>> ListaRegistro(db::Database& db, const RegistroAssociacao& r)
{
    std::vector<std::pair<QString, QString>> l;
    if (r.tabela.isEmpty()) return l;
    db::Query q = db.select(q8("SELECT %2 AS codigo, %3 AS nome FROM %1 ORDER BY %3")
                                .arg(identificador(r.tabela), identificador(r.colunaCodigo), identificador(r.colunaNome)));
    while (q.next()) l.emplace_back(q.text(q8("codigo")), q.text(q8("nome")));
    return l;
}

QString PastaDoProcesso(db::Database& db, const QString& digitos)
{
    if (digitos.isEmpty()) return {};
    QVariant v = db.scalar(q8("SELECT Codigo_Comp FROM Rirod_Pastas WHERE NumPrc1_Sonumeros = :d ORDER BY Codigo_Comp"),
                           {{q8("d"), digitos}});
    if (!v.isValid())
        v = db.scalar(q8("SELECT Codigo_Comp FROM Rirod_Distribuicao WHERE D_NumPrc_Sonumeros = :d ORDER BY Codigo_Comp"),
                      {{q8("d"), digitos}});
    return v.isValid() ? v.toString() : QString();
}

int IdPasta(db::Database& db, const QString& pasta)
{
    return db.scalar(q8("SELECT id_pasta FROM Rirod_Pastas WHERE Codigo_Comp = :p"), {{q8("p"), pasta}}).toInt();
}

bool PastaExiste(db::Database& db, const QString& pasta)
{
    return db.scalar(q8("SELECT 1 FROM Rirod_Pastas WHERE Codigo_Comp = :p"), {{q8("p"), pasta}}).isValid();
}

void GravaHistoricoImportacao(db::Database& db, const QString& pasta, const QString& usuario, const QString& tipo,
                              const QString& descricao, const QString& ip)
{
    db.exec(q8("INSERT INTO Rirod_ImportPlan_Hist (codigo_Comp, usuario, tipo, str_campo, data, ip) "
               "VALUES (:p, :u, :t, :s, :d, :ip)"),
            {{q8("p"), pasta},
             {q8("u"), usuario},
             {q8("t"), tipo},
             {q8("s"), descricao},
             {q8("d"), QDateTime::currentDateTime()},
             {q8("ip"), ip}});
}

qlonglong InsereLinhaTabela(db::Database& db, const QString& tabela, const QVariantMap& colunas)
{
    QStringList nomes, marcas;
    db::Params p;
    for (auto it = colunas.begin(); it != colunas.end(); ++it) {
        const QString m = q8("c%1").arg(nomes.size());
        nomes << identificador(it.key());
        marcas << QLatin1Char(':') + m;
        p.insert(m, it.value());
    }
    const QString chave = tabela.compare(q8("Rirod_ObjetosMov"), Qt::CaseInsensitive) == 0 ? q8("Id_ObjetoMov")
                                                                                            : q8("id_pasta_produto");
    return db.scalar(q8("INSERT INTO %1 (%2) VALUES (%3) RETURNING %4")
                         .arg(identificador(tabela), nomes.join(q8(", ")), marcas.join(q8(", ")), chave),
                     p)
        .toLongLong();
}

void AtualizaPrazo(db::Database& db, int ident, const QVariantMap& colunas)
{
    for (auto it = colunas.begin(); it != colunas.end(); ++it)
        db.exec(q8("UPDATE Rirod_Agenda_table SET %1 = :v WHERE Ident = :i").arg(identificador(it.key())),
                {{q8("v"), it.value()}, {q8("i"), ident}});
}

void MarcaNovaDistribuicao(db::Database& db, const QString& pasta, const QString& digitos, const QString& usuario)
{
    const QDateTime agora = QDateTime::currentDateTime();
    db.exec(q8("UPDATE Rirod_Pastas SET data_nova_distribuicao = :d WHERE Codigo_Comp = :p"), {{q8("d"), agora}, {q8("p"), pasta}});
    db.exec(q8("UPDATE Rirod_Vigilo_Distribuicao SET importado = 1, data_importado = :d, status = 1, usuario = :u, "
               "codigo_comp = :p WHERE SoNumeros(chave) = :c"),
            {{q8("d"), agora}, {q8("u"), usuario}, {q8("p"), pasta}, {q8("c"), digitos}});
}

int RegraMonitoramento(db::Database& db, const QString& codigoPlanilha)
{
    bool ok = false;
    const int codigo = codigoPlanilha.trimmed().toInt(&ok);
    if (ok && codigo > 0 && db.scalar(q8("SELECT 1 FROM Rirod_PluvoConfigRegra WHERE Codigo = :c"), {{q8("c"), codigo}}).isValid())
        return codigo;
    const QVariant v = db.scalar(q8("SELECT Codigo FROM Rirod_PluvoConfigRegra WHERE busca_peca = 2 ORDER BY Codigo"));
    if (v.isValid()) return v.toInt();
    return db
        .scalar(q8("INSERT INTO Rirod_PluvoConfigRegra (nome_regra, hora_primeiro, hora_segunda, usuario, data_criacao, busca_peca) "
                   "VALUES (:n, '00:00', '00:00', 'Vigilo', :d, 2) RETURNING Codigo"),
                {{q8("n"), q8("Vigilo Andamentos\\Peças")}, {q8("d"), QDateTime::currentDateTime()}})
        .toInt();
}

QString InstanciaPrimeiroNivel(db::Database& db)
{
    QVariant v = db.scalar(q8("SELECT Codigo FROM Rirod_Instancia WHERE fold(Descicao) LIKE '%1%judicial%' ORDER BY Codigo"));
    if (!v.isValid()) v = db.scalar(q8("SELECT Codigo FROM Rirod_Instancia WHERE Descicao LIKE '%1%' ORDER BY Codigo"));
    return v.isValid() ? v.toString() : QString();
}

void VinculaRegraMonitoramento(db::Database& db, int regra, const QString& pasta, const QString& processo,
                               const QString& instancia, const QString& usuario)
{
    db.exec(q8("INSERT INTO Rirod_PluvoConfigRegraProcessos (codigo_regra, codigo_comp, nr_processo, dias_regra, hora_primeiro, "
               "hora_segundo, usuario, codigo_instancia) SELECT Codigo, :p, :n, dias_regra, hora_primeiro, hora_segunda, :u, :i "
               "FROM Rirod_PluvoConfigRegra WHERE Codigo = :r"),
            {{q8("p"), pasta}, {q8("n"), processo}, {q8("u"), usuario}, {q8("i"), instancia}, {q8("r"), regra}});
}

} // namespace lavrix::case_intake
