/*
 * Imports a spreadsheet of folders in two passes. The first turns cell texts into registry codes,
 * asking the user when neither the registry nor a saved association knows a value, and stages the
 * rows in temporary tables; field errors are gathered over the whole sheet, and one is enough to
 * keep the second pass from starting. The second reads the staged rows back, joins child rows to
 * their folder by the digits of the process, and writes each folder with its children in one
 * transaction. Both passes fill the same result and poll an abort flag.
 */
#include "case_intake/rules/importplanfixo.h"

#include "case_intake/data/importplanfixodados.h"
#include "core/audit/audit.h"
#include "core/routines/log.h"
#include "core/services/insercaoprazos.h"
#include "folders/data/dadospasta.h"
#include "folders/lawsuits/servicodistribuicao.h"
#include "folders/movements/inseremovimentacao.h"
#include "core/routines/numeracaopasta.h"
#include "platform/db/sqltext.h"
#include "platform/money/currency.h"

#include <QCryptographicHash>
#include <QHash>
#include <QSet>
#include <exception>
#include <memory>

namespace lavrix::case_intake {

namespace {

QString ip(const char* t) { return QString::fromUtf8(t); }

const QString& nomeLog()
{
    static const QString n = ip("LogImp");
    return n;
}

void registraLog(const QString& linha) { core::GravaLog(PastaLogImportacao(), nomeLog(), linha); }

// Converts a staged text to the type of its column. An invalid QVariant means "no value":
// colunasDe then leaves the column out, so text that cannot be read as a date or number ends up
// like an empty cell.
QVariant valorDoCampo(const DestinoCampo& d, const QString& texto)
{
    if (texto.isEmpty()) return {};
    // The workbook's "not available" marker (#N/D) is no value for a column.
    if (texto == QLatin1String("#N/D")) return {};
    switch (d.tipo) {
    case TipoCampo::Texto: return texto;
    case TipoCampo::Data: {
        spreadsheet::Cell c;
        c.type = spreadsheet::Cell::Type::Text;
        c.text = texto;
        const QDate data = DataCelula(c);
        return data.isValid() ? QVariant(QDateTime(data, QTime(0, 0))) : QVariant();
    }
    case TipoCampo::Valor: {
        // The order decides: a text that both forms accept takes the reading of parse, and parseBr
        // sees only what parse refused.
        std::optional<Currency> v = Currency::parse(texto);
        if (!v) v = Currency::parseBr(texto);
        return v ? v->toVariant() : QVariant();
    }
    case TipoCampo::Inteiro: {
        bool ok = false;
        const int n = texto.toInt(&ok);
        if (ok) return n;
        // A number with a decimal part fails toInt and comes here, where the fraction is cut off:
        // "12.0" and "12.7" both give 12.
        const double d = texto.toDouble(&ok);
        return ok ? QVariant(int(d)) : QVariant();
    }
    case TipoCampo::Decimal: {
        bool ok = false;
        double d = texto.toDouble(&ok);
        if (!ok) d = QString(texto).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        return ok ? QVariant(d) : QVariant();
    }
    // Any text that ValorLogico does not recognise is stored as 0; only an empty cell or the #N/D
    // marker leaves the column out.
    case TipoCampo::Logico: return ValorLogico(texto) ? 1 : 0;
    }
    return {};
}

// The target columns of a staged row of one table.
QVariantMap colunasDe(const LinhaTemporaria& l)
{
    QVariantMap m;
    for (auto it = l.valores.cbegin(); it != l.valores.cend(); ++it) {
        const DestinoCampo* d = DestinoDoCampo(it.key());
        // Staged fields without a target column are passed over here; gravaPasta reads some
        // fields, such as the client, directly from valores.
        if (!d) continue;
        const QVariant v = valorDoCampo(*d, it.value());
        // Absence matters to the callers: gravaPasta fills defaults such as Dt_Cad, Status or Data
        // by testing contains, which an invalid value in the map would defeat.
        if (v.isValid()) m.insert(d->coluna, v);
    }
    return m;
}

// One run of the import. It keeps references to the workbook, the context, the user interaction
// and the abort flag, so these must outlive it, and its result and answers accumulate, so an
// object serves a single call of executa.
class ExecucaoImportacao {
public:
    ExecucaoImportacao(db::Database& db, const PlanilhaImportacao& p, const ContextoImportPlanFixo& ctx,
                       InteracaoImportacao& ui, const std::atomic<bool>& abortar)
        : m_db(db), m_p(p), m_ctx(ctx), m_ui(ui), m_abortar(abortar), m_numeracao(db)
    {
    }

    ResultadoImportPlanFixo executa()
    {
        // Rows left staged by an earlier run of this user would otherwise be read back by grava
        // and mixed with the new ones.
        ApagaTemporarias(m_db, m_ctx.usuario);
        // The result already says why staging stopped: aborta or the failed insert filled it in.
        if (!estagia()) return m_r;
        if (!m_r.erros.isEmpty()) {
            m_r.status = StatusErros;
            return m_r;
        }
        // Reached without errors when no row has a process, or when the rows were passed over as
        // already staged.
        if (ContaTemporarias(m_db, m_ctx.usuario) == 0) {
            m_r.status = StatusParada;
            m_r.mensagem = ip("Não foi encontrado nenhum registro para ser exportado para o BD neste usuário ") + m_ctx.usuario;
            return m_r;
        }
        if (aborta()) return m_r;
        grava();
        return m_r;
    }

private:
    // Besides testing the flag it records the abort in the result, so a caller that gets true has
    // only to return.
    bool aborta()
    {
        if (!m_abortar.load()) return false;
        m_r.abortado = true;
        m_r.status = StatusOcioso;
        return true;
    }

    bool obrigatorio(const QString& campo) const
    {
        return CampoSempreObrigatorio(campo) || m_ctx.obrigatorios.contains(campo, Qt::CaseInsensitive);
    }

    // The registry code of a value; nullopt with the row's error already
    // noted, or when the run aborted.
    std::optional<QString> resolve(const QString& campo, const QString& chave, const QString& valor, const QString& processo,
                                   QStringList& detalhes)
    {
        // The sources are tried from cheapest to dearest: this run's answers, the registry, the
        // saved associations and last the user. An empty string means "leave the field blank
        // without asking", while nullopt means the field failed or the run was aborted.
        const RegistroAssociacao reg = RegistroDaChave(chave);
        // A key without a registry table needs no code, so the text itself is the value.
        if (reg.tabela.isEmpty()) return valor;
        // The key joins the association key and the folded value, so a client name repeated on 300
        // rows is looked up or asked about once. Failures are not remembered: a value the user
        // leaves unresolved is asked about again on its next row.
        const QString memo = chave.toLower() + QLatin1Char('|') + db::fold(valor);
        if (m_respostas.contains(memo)) return m_respostas.value(memo);
        if (std::optional<QString> c = BuscaRegistro(m_db, reg, valor)) return m_respostas[memo] = *c;
        if (std::optional<QString> c = BuscaAssociacao(m_db, reg.tabela, reg.colunaCodigo, valor)) return m_respostas[memo] = *c;
        if (m_ctx.naoSolicita.contains(chave, Qt::CaseInsensitive)) return m_respostas[memo] = QString();
        // No lock is held while the user thinks: the staged rows so far are committed.
        concluiLote();
        PedidoAssociacao pedido{campo, valor, processo, obrigatorio(campo), reg, ListaRegistro(m_db, reg)};
        QString codigo;
        // With an empty registry there is nothing to choose from, so the user is not asked and the
        // value goes straight to the error below.
        if (!pedido.registros.empty()) codigo = m_ui.associa(pedido);
        // The flag may have been raised while the question was open; the answer is then neither
        // saved nor reported as an error, and the caller's aborta records the stop.
        if (m_abortar.load()) return std::nullopt;
        if (codigo.isEmpty() || codigo == QLatin1String(kNaoCadastrado)) {
            detalhes << ip("   - O valor \"") + valor + ip("\" do campo ") + campo + ip(" não foi encontrado no cadastro.");
            return std::nullopt;
        }
        // Runs after concluiLote has closed the batch, so dropping a later batch of staged rows
        // does not take the saved association with it.
        GravaAssociacao(m_db, valor, codigo, reg.tabela, reg.colunaCodigo);
        return m_respostas[memo] = codigo;
    }

    // The staging inserts go in batches of rows, one transaction each.
    void abreLote()
    {
        // Does nothing while a batch is open, so it can be called before any step that needs one.
        if (!m_lote) m_lote = std::make_unique<db::Transaction>(m_db);
    }
    void concluiLote()
    {
        // Works without an open batch too; the row count restarts either way.
        if (m_lote) m_lote->commit();
        m_lote.reset();
        m_noLote = 0;
    }

    bool estagia()
    {
        const bool ok = estagiaLinhas();
        if (ok) concluiLote();
        else m_lote.reset();
        return ok;
    }

    bool estagiaLinhas()
    {
        const int total = int(m_p.linhas.size());
        std::vector<std::pair<GrupoLayout, QStringList>> grupos;
        for (GrupoLayout g : GruposLayout()) grupos.emplace_back(g, CamposDoGrupo(g));
        for (int i = 0; i < total; ++i) {
            if (aborta()) return false;
            const QString processo = m_p.texto(i, ip("Pasta.Processo"));
            // A row without a process is passed over whole and without an error, even if its other
            // groups are filled, since nothing could tie them to a folder.
            if (processo.isEmpty()) continue;
            abreLote();
            // The row that brings the count to 200 closes the batch before it is staged itself and
            // opens the next one uncounted. If no question intervenes, rows 1 to 199 form the
            // first batch and rows 200 to 399 the second.
            if (++m_noLote >= 200) {
                concluiLote();
                abreLote();
            }
            const int linha = i + 2;
            QStringList detalhes;
            for (const auto& [g, campos] : grupos) {
                bool algum = false;
                for (const QString& c : campos) algum = algum || !m_p.texto(i, c).isEmpty();
                // A child group is staged only when one of its fields is filled, so its required
                // fields are not demanded on rows that lack the group. The folder group always
                // goes on.
                if (g != GrupoLayout::Pasta && !algum) continue;
                m_ui.informa(ip("Registro ") + QString::number(i + 1) + ip("/") + QString::number(total) + ip(" - ") +
                                 NomeGrupo(g) + ip(" - ") + processo,
                             i + 1, total);
                QMap<QString, QString> valores;
                QString unido = processo;
                for (const QString& campo : campos) {
                    const QString texto = m_p.texto(i, campo);
                    // The raw cell text goes into the hash, not the resolved code, so the user's
                    // answers do not affect which rows count as repeats.
                    unido += texto;
                    if (texto.isEmpty()) {
                        if (obrigatorio(campo)) detalhes << ip("   - O campo ") + campo + ip(" é obrigatório.");
                        continue;
                    }
                    const QString chave = ChaveAssociacaoCampo(campo);
                    if (chave.isEmpty()) {
                        valores.insert(campo, texto);
                        continue;
                    }
                    const std::optional<QString> codigo = resolve(campo, chave, texto, processo, detalhes);
                    if (aborta()) return false;
                    // resolve may have committed the batch to ask its question; the checks and the
                    // insert below need an open one again.
                    abreLote();
                    // No code means resolve has already noted the error. An empty code is an error
                    // only for a required field, and otherwise the field is simply not staged.
                    if (codigo) {
                        if (codigo->isEmpty() && obrigatorio(campo))
                            detalhes << ip("   - O campo ") + campo + ip(" é obrigatório.");
                        if (!codigo->isEmpty()) valores.insert(campo, *codigo);
                    }
                }
                const QString hash = HashLinha(unido);
                // A folder with three movements fills three rows with the same folder fields; the
                // first stages the folder, the other two are passed over here, while their
                // movements have hashes of their own.
                if (HashJaEstagiado(m_db, g, hash, unido.left(500))) continue;
                // Rows that share the process digits but differ in other folder fields also give
                // one folder: the first row staged wins.
                if (g == GrupoLayout::Pasta && ProcessoJaEstagiado(m_db, db::soNumeros(processo))) continue;
                try {
                    InsereTemporaria(m_db, g, m_ctx.usuario, linha, hash, valores);
                } catch (const std::exception& e) {
                    const QString erro = QString::fromUtf8(e.what());
                    registraLog(ip("Erro ao inserir registros na tabela temporaria de ") + DescricaoTemporaria(g) + ip(" : ") + erro);
                    m_r.status = StatusParada;
                    m_r.mensagem = ip("Erro ao inserir registros na tabela temporaria de ") + DescricaoTemporaria(g) +
                                   ip(" : \r") + erro + ip(" ** Mais informações no log do sistema. ");
                    return false;
                }
            }
            // The loop goes on after a faulty row, so the user gets the errors of the whole sheet
            // at once, each block headed by its process and sheet line.
            if (!detalhes.isEmpty()) {
                m_r.erros << ip(" Processo : ") + processo + ip(" ( Linha ") + QString::number(linha) + ip(" )");
                m_r.erros << detalhes;
            }
        }
        return true;
    }

    // The process digits of a workbook row.
    QString digitosDaLinha(int linha) const { return db::soNumeros(m_p.texto(linha - 2, ip("Pasta.Processo"))); }

    // Relies on the workbook being unchanged since staging: a child row carries its line number,
    // and the process is read again from that line.
    void grava()
    {
        QHash<QString, QHash<int, std::vector<LinhaTemporaria>>> filhos; // digits → group → rows
        for (GrupoLayout g : GruposLayout()) {
            if (g == GrupoLayout::Pasta) continue;
            for (LinhaTemporaria& l : LeTemporarias(m_db, g, m_ctx.usuario))
                filhos[digitosDaLinha(l.linha)][int(g)].push_back(std::move(l));
        }
        const std::vector<LinhaTemporaria> pastas = LeTemporarias(m_db, GrupoLayout::Pasta, m_ctx.usuario);
        int n = 0;
        for (const LinhaTemporaria& pasta : pastas) {
            ++n;
            const QString processo = pasta.valores.value(ip("Pasta.Processo"));
            const QString digitos = db::soNumeros(processo);
            m_ui.informa(ip("Gravando ") + QString::number(n) + ip("/") + QString::number(int(pastas.size())) + ip(" - ") + processo,
                         n, int(pastas.size()));
            const QString existente = PastaDoProcesso(m_db, digitos);
            // A process that already has a folder is only reported. Its staged child rows are not
            // added to the existing folder.
            if (!existente.isEmpty()) {
                m_r.jaCadastrados << ip("Processo : ") + processo + ip(" - Pasta : ") + existente;
                continue;
            }
            try {
                // False ends the whole run, not just this folder, and must not reach the success
                // status below; gravaPasta has recorded the reason.
                if (!gravaPasta(pasta, processo, digitos, filhos.value(digitos))) return;
            } catch (const std::exception& e) {
                const QString erro = QString::fromUtf8(e.what());
                registraLog(ip("Erro ao gravar a pasta do processo ") + processo + ip(" : ") + erro);
                // Folders committed before the failure stay in the database and in the result's
                // list; the remaining ones are not tried.
                m_r.status = StatusParada;
                m_r.mensagem = ip("Erro ao gravar a pasta do processo ") + processo + ip(" : \r") + erro +
                               ip(" ** Mais informações no log do sistema. ");
                return;
            }
        }
        // Also reached when every process already had a folder, so success does not imply that a
        // folder was written.
        m_r.status = StatusSucesso;
    }

    // Returns the full key, code and number joined by a hyphen, and its two parts through codigo
    // and numero. An empty return means no number could be generated and the user gave none.
    QString numeraPasta(const LinhaTemporaria& pasta, const std::vector<LinhaTemporaria>& distribuicoes, QString& codigo,
                        QString& numero)
    {
        const QString cliente = pasta.valores.value(ip("Pasta.Cliente"));
        const LinhaTemporaria vazia;
        // State and court come from the folder's first distribution; without one they are empty.
        const LinhaTemporaria& d = distribuicoes.empty() ? vazia : distribuicoes.front();
        codigo = cliente;
        // The folder screen's numbering in its quiet form: this runs off the
        // window's thread, where no message may be shown.
        QString aviso;
        const core::DadosPasta dados{pasta.valores.value(ip("Pasta.TipoProjetoProcesso")),
                                     d.valores.value(ip("Distribuicao.UF")),
                                     d.valores.value(ip("Distribuicao.TribunalLocal")),
                                     pasta.valores.value(ip("Pasta.Setor"))};
        // The run's memory of the greatest numbers; a key another user took
        // meanwhile sends this folder back to the searches over the table.
        if (core::GeraNumeroPasta(m_db, codigo, numero, aviso, dados, true, m_numeracao)) {
            if (!PastaExiste(m_db, codigo + QLatin1Char('-') + numero)) return codigo + QLatin1Char('-') + numero;
            m_numeracao.esquece();
            // The first attempt may have changed codigo, so the second must start from the
            // client's code again.
            codigo = cliente;
            aviso.clear();
            if (core::GeraNumeroPasta(m_db, codigo, numero, aviso, dados, true)) return codigo + QLatin1Char('-') + numero;
        }
        const QString digitado = m_ui.codigoPasta(cliente);
        if (digitado.isEmpty()) return {};
        // The last hyphen splits the typed key: "ABC-DE-15" gives code "ABC-DE" and number "15".
        // Without a hyphen, "ABC" becomes both code and number.
        codigo = digitado.section(QLatin1Char('-'), 0, -2);
        numero = digitado.section(QLatin1Char('-'), -1);
        if (codigo.isEmpty()) codigo = digitado;
        return digitado;
    }

    // Writes one folder with all its children, or nothing: each return before the commit leaves
    // the transaction uncommitted, and so does an exception, which grava catches.
    bool gravaPasta(const LinhaTemporaria& pasta, const QString& processo, const QString& digitos,
                    const QHash<int, std::vector<LinhaTemporaria>>& filhos)
    {
        const QString cliente = pasta.valores.value(ip("Pasta.Cliente"));
        const auto& distribuicoes = filhos.value(int(GrupoLayout::Distribuicao));
        db::Transaction t(m_db);
        QString codigo, numero;
        const QString chave = numeraPasta(pasta, distribuicoes, codigo, numero);
        // numeraPasta may have waited for the user to type a key, so the flag is read again before
        // anything is inserted.
        if (m_abortar.load()) {
            m_r.abortado = true;
            return false;
        }
        // numeraPasta tests only the key from its first attempt. A key from the second attempt or
        // typed by the user is checked for a clash here.
        if (chave.isEmpty() || PastaExiste(m_db, chave)) {
            m_r.status = StatusParada;
            m_r.mensagem = ip("Impossível gerar o ShortCode do cliente (código) ") + cliente + ip("\r") +
                           ip("Favor verificar se o cadastro do cliente esta ok.") + ip("\r") + ip("A importação será abortada.");
            return false;
        }
        QVariantMap colunas = colunasDe(pasta);
        // The key parts and the user are set after the sheet's columns and so override them,
        // whereas Dt_Cad and Status are filled only when the sheet gave no usable value.
        colunas.insert(ip("Codigo_Comp"), chave);
        colunas.insert(ip("Codigo"), codigo);
        colunas.insert(ip("Numero"), numero.isEmpty() ? chave : numero);
        colunas.insert(ip("Cad_Por"), m_ctx.usuario);
        if (!colunas.contains(ip("Dt_Cad"))) colunas.insert(ip("Dt_Cad"), QDateTime(QDate::currentDate(), QTime(0, 0)));
        if (!colunas.contains(ip("Status"))) colunas.insert(ip("Status"), ip("Ativa"));
        folders::dados::inserePasta(m_db, colunas);
        // The id exists only after the insert, and the child rows below need it.
        const int idPasta = IdPasta(m_db, chave);
        GravaHistoricoImportacao(m_db, chave, m_ctx.usuario, TipoHistorico(GrupoLayout::Pasta),
                                 ip("Processo : ") + processo + ip(" - Cliente : ") + cliente, m_ctx.computador);

        folders::ServicoDistribuicao lawsuits(m_db);
        for (const LinhaTemporaria& d : distribuicoes) {
            QVariantMap c = colunasDe(d);
            c.insert(ip("Codigo_Comp"), chave);
            c.insert(ip("id_pasta"), idPasta);
            lawsuits.insere(c);
            GravaHistoricoImportacao(m_db, chave, m_ctx.usuario, TipoHistorico(GrupoLayout::Distribuicao),
                                     ip("Processo : ") + d.valores.value(ip("Distribuicao.Processo")) + ip(" - Instância : ") +
                                         d.valores.value(ip("Distribuicao.Instancia")),
                                     m_ctx.computador);
        }
        for (const LinhaTemporaria& o : filhos.value(int(GrupoLayout::Objeto))) {
            QVariantMap c = colunasDe(o);
            c.insert(ip("Codigo_Comp"), chave);
            c.insert(ip("id_pasta"), idPasta);
            InsereLinhaTabela(m_db, ip("Rirod_ObjetosMov"), c);
            GravaHistoricoImportacao(m_db, chave, m_ctx.usuario, TipoHistorico(GrupoLayout::Objeto),
                                     ip("Objeto : ") + o.valores.value(ip("Objeto.Objeto")), m_ctx.computador);
        }
        for (const LinhaTemporaria& m : filhos.value(int(GrupoLayout::Movimentacao))) {
            QVariantMap c = colunasDe(m);
            c.insert(ip("Codigo_Comp"), chave);
            c.insert(ip("id_pasta"), idPasta);
            // A date the sheet omits, or that could not be read, becomes the moment of the import.
            if (!c.contains(ip("Data"))) c.insert(ip("Data"), QDateTime::currentDateTime());
            folders::InsereMovimentacao(m_db, c, core::OrigemMovimentacao::Tela, m_ctx.usuario);
            GravaHistoricoImportacao(m_db, chave, m_ctx.usuario, TipoHistorico(GrupoLayout::Movimentacao),
                                     ip("Movimentação : ") + m.valores.value(ip("Movimentacao.Movimentacao")), m_ctx.computador);
        }
        // Deadlines do not go in as a column map: they fill a NovoPrazo, and what is not set there
        // is added to the row afterwards.
        for (const LinhaTemporaria& p : filhos.value(int(GrupoLayout::Prazo))) {
            const QVariantMap c = colunasDe(p);
            core::NovoPrazo np;
            np.pasta = chave;
            np.idPasta = idPasta;
            np.advogado = c.value(ip("Advogado")).toString();
            np.advogadoOr = c.value(ip("Advogado_or")).toString();
            np.codMov = c.value(ip("CodMov")).toString();
            np.unidade = c.value(ip("Unidade")).toString();
            // Only the entry date falls back to the present. A missing Data_Prazo or prazo_fatal
            // stays an invalid date.
            np.data = c.contains(ip("Data")) ? c.value(ip("Data")).toDateTime() : QDateTime::currentDateTime();
            np.dataPrazo = c.value(ip("Data_Prazo")).toDateTime();
            // Set only when given, so that a missing column keeps the default of NovoPrazo instead
            // of turning into 0.
            if (c.contains(ip("Aviso_dias"))) np.avisoDias = c.value(ip("Aviso_dias")).toInt();
            np.prazoFatal = c.value(ip("prazo_fatal")).toDateTime();
            np.obs = c.value(ip("Obs")).toString();
            np.cliente = cliente;
            np.historico = ip("Prazo importado da planilha.");
            const int ident = core::insereNovoPrazo(m_db, np);
            QVariantMap extra;
            if (c.contains(ip("Status"))) extra.insert(ip("Status"), c.value(ip("Status")));
            if (c.contains(ip("Ag_Prioridade"))) extra.insert(ip("Ag_Prioridade"), c.value(ip("Ag_Prioridade")));
            // Uses the identifier returned by the insert, and is skipped when the sheet gave
            // neither status nor priority.
            if (!extra.isEmpty()) AtualizaPrazo(m_db, ident, extra);
            GravaHistoricoImportacao(m_db, chave, m_ctx.usuario, TipoHistorico(GrupoLayout::Prazo),
                                     ip("Prazo : ") + p.valores.value(ip("Prazo.Prazo")) + ip(" - Para : ") + np.advogado,
                                     m_ctx.computador);
        }
        for (const LinhaTemporaria& p : filhos.value(int(GrupoLayout::Produto))) {
            QVariantMap c = colunasDe(p);
            // Product rows are tied to the folder by its id alone, unlike the other child rows,
            // which also carry the folder key.
            c.insert(ip("id_pasta"), idPasta);
            InsereLinhaTabela(m_db, ip("Rirod_Pasta_Produto"), c);
            GravaHistoricoImportacao(m_db, chave, m_ctx.usuario, TipoHistorico(GrupoLayout::Produto),
                                     ip("Produto : ") + p.valores.value(ip("Produto.Nome")), m_ctx.computador);
        }
        // Written before the commit, over the same database object, so that the audit entry
        // belongs to the folder's transaction.
        core::GravaSegNaConexao(m_db, m_ctx.usuario, ip("TPastas"), ip("Inserir"), chave, QString(), cliente);
        if (m_ctx.novasDistribuicoes) {
            MarcaNovaDistribuicao(m_db, chave, digitos, m_ctx.usuario);
            const int regra = RegraMonitoramento(m_db, pasta.valores.value(ip("Pasta.CodRegra")));
            const QString instancia = InstanciaPrimeiroNivel(m_db);
            // A missing instance level does not stop the import: the folder is still marked as a
            // new distribution and committed, but no monitoring rule is linked to it.
            if (instancia.isEmpty())
                core::GravaLog(PastaLogImportacao(), ip("LogImpNovaDistribuicao_Erro"),
                               ip("Nível da instância não configurado, o processo não será enviado para consulta do Vigilo "
                                  "automaticamente."));
            else
                VinculaRegraMonitoramento(m_db, regra, chave, processo, instancia, m_ctx.usuario);
        }
        t.commit();
        // The number memory and the result are updated only after the commit, so a folder that
        // failed is neither listed as written nor counted as a used number.
        m_numeracao.registra(codigo, numero.isEmpty() ? chave : numero);
        m_r.pastas << chave;
        m_r.log << ip("Pasta ") + chave + ip(" gravada - Processo : ") + processo;
        return true;
    }

    db::Database& m_db;
    const PlanilhaImportacao& m_p;
    const ContextoImportPlanFixo& m_ctx;
    InteracaoImportacao& m_ui;
    const std::atomic<bool>& m_abortar;
    core::MemoriaNumeracao m_numeracao;
    ResultadoImportPlanFixo m_r;
    // Codes found or chosen in this run, by association key and folded value; an empty code marks
    // a value the user is not to be asked about.
    QHash<QString, QString> m_respostas;
    // The open staging batch, or null between batches.
    std::unique_ptr<db::Transaction> m_lote;
    int m_noLote = 0;
};

} // namespace

QString PastaLogImportacao() { return core::PastaBaseLavrix() + ip("/Log/ImportPlanilha"); }

// Gives 32 hexadecimal digits; equal texts give equal hashes, which is how staging recognises a
// repeated row.
QString HashLinha(const QString& unido)
{
    return QString::fromLatin1(QCryptographicHash::hash(unido.toUtf8(), QCryptographicHash::Md5).toHex());
}

// The comparison is made on trimmed, folded text, so new words must be added in folded form.
// Anything outside the list, such as "2", is false.
bool ValorLogico(const QString& texto)
{
    const QString t = db::fold(texto.trimmed());
    return t == QLatin1String("1") || t == QLatin1String("-1") || t == QLatin1String("s") || t == QLatin1String("sim") ||
           t == QLatin1String("x") || t == QLatin1String("true") || t == QLatin1String("verdadeiro");
}

ResultadoImportPlanFixo ExecutaImportPlanFixo(db::Database& db, const PlanilhaImportacao& planilha,
                                              const ContextoImportPlanFixo& ctx, InteracaoImportacao& interacao,
                                              const std::atomic<bool>& abortar)
{
    // A new object for each call, so no answers, numbers or results carry over from an earlier
    // run.
    return ExecucaoImportacao(db, planilha, ctx, interacao, abortar).executa();
}

} // namespace lavrix::case_intake
