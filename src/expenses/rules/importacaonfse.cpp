/*
 * Stores parsed NFS-e documents as invoices within one transaction, registering missing clients,
 * municipalities and service codes on the way, and formats the outcome as a text summary.
 * ImportarNFSe passes the documents one by one to ExecucaoImportacaoNFSe, which keeps units,
 * clients, known invoices and the counter in memory so that later documents see what earlier ones
 * added. Plain new invoices wait in a queue and are written in batches; a document that needs the
 * database first flushes that queue and then opens its own savepoint, which keeps the writes in
 * document order. A stop or an error ends the run but keeps the earlier documents, while a cancel
 * undoes them all. The queue and then the counter must be written before the final commit.
 */
#include "expenses/rules/importacaonfse.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/routines/contadores.h"
#include "core/routines/log.h"
#include "core/routines/tamanhocolunas.h"
#include "core/routines/texto.h"
#include "expenses/data/importacaonfsedados.h"
#include "expenses/data/municipiosibge.h"
#include "invoices/nfse/documentoxmlnfse.h"
#include "platform/money/checkedamount.h"
#include "platform/report/format.h"
#include "platform/ui/prompt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <exception>
#include <optional>

namespace lavrix::expenses {

namespace {

using invoices::DocumentoNFSe;

// The item of a new invoice that replaces none: the document's own taxes.
void itemDoDocumento(ItemNotaImportada& item, const DocumentoNFSe& d)
{
    item.descricao = QStringLiteral("-");
    // This is the document's own ISS, even when the tax is withheld; the replacement item in
    // insereNota takes the invoice's ISS instead, which may be the withheld one.
    item.iss = d.valorIss;
    item.inss = d.valorInss;
    item.csll = d.valorCsll;
    item.irrf = d.valorIr;
    item.pis = d.valorPis;
    item.cofins = d.valorCofins;
}

// A stop of the whole run: its warning (empty when the user was told already).
struct ParadaImportacaoNFSe {
    QString mensagem;
};

// The writes of an earlier document, held for the batch, failed: the run
// stands as before that document, and ends with its failure (a stop or an
// error), as it would have ended had the document been written at once.
struct FalhaDocumentoEmEspera {
    // Keeps the original exception, so that ImportarNFSe can rethrow it and tell a stop from an
    // error.
    std::exception_ptr falha;
};

// Documents whose writes wait for one batch of statements.
constexpr qsizetype kDocumentosPorLote = 500;

int codigoAbrasf(const QString& texto)
{
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    // Empty or non-numeric text counts as 1; a number is passed on unchecked, so "3" gives 3 and
    // "0" gives 0.
    return ok ? v : 1;
}

QString mensagemDuplicadaNFSe(const QString& numero)
{
    return QStringLiteral("Atenção, foi encontrado mais de uma nota com a mesma numeração : ") + numero + QStringLiteral("\r") +
           QStringLiteral("Não é possível importar XML.");
}

// The clients the documents' takers may be: by the digits of their CPF/CNPJ,
// and by name for a taker without one (the only keys the run looks up).
IndiceClientesNFSe indiceClientes(db::Database& db, const QList<DocumentoNFSe>& documentos)
{
    QSet<QString> digitos, razoes;
    for (const DocumentoNFSe& d : documentos) {
        const QString cpfCnpj = core::ApenasNumeros(d.tomadorCpfCnpj);
        // The choice between digits and name must match clienteCadastrado: a key left out here
        // would make a registered client look missing when the run writes in batches.
        if (!cpfCnpj.isEmpty()) digitos << cpfCnpj;
        else if (!d.tomadorRazaoSocial.isEmpty()) razoes << d.tomadorRazaoSocial;
    }
    return LeIndiceClientesNFSe(db, digitos, razoes);
}

// Keeps references to the database, the context and the result, so all three must outlive it. It
// writes lines, clients and the count straight into the caller's result, which is why undoing a
// document also means cutting that result back.
class ExecucaoImportacaoNFSe {
public:
    // Reads what the run looks up once: the units, clients and CNAE codes, the
    // invoices of the documents' NFS-e numbers and the invoice counter.
    ExecucaoImportacaoNFSe(db::Database& db, const ContextoImportacaoNFSe& ctx, ResultadoImportacaoNFSe& r,
                           const QList<DocumentoNFSe>& documentos)
        : m_db(db), m_ctx(ctx), m_r(r), m_unidades(LeUnidadesImportacaoNFSe(db)), m_clientes(ctx.gravacaoEmLote ? indiceClientes(db, documentos) : LeIndiceClientesNFSe(db)),
          m_cnae(LeCodigosCNAE(db)), m_limitesNota(db, QStringLiteral("Rirod_NotaF"))
    {
        QStringList numeros;
        for (const DocumentoNFSe& d : documentos) {
            numeros << d.numero;
            // The replaced number is read too, because importa looks it up in the same in-memory
            // list as the document's own.
            if (!d.nfseSubstituida.isEmpty()) numeros << d.nfseSubstituida;
        }
        numeros.removeDuplicates();
        for (const NotaComNFSe& n : LeNotasComNFSe(db, numeros)) m_notas[n.numeroNFSe].append(n);
        m_contador = LeContadorNotaImportada(db);
        if (!m_contador.existe) return;
        const QString texto = m_contador.lido.isNull() ? QString() : m_contador.lido.toString().trimmed();
        if (!texto.isEmpty()) {
            bool ok = false;
            m_atual = texto.toLongLong(&ok);
            // An unreadable or negative counter starts at 1, so the first invoice becomes 2; an
            // empty one stays at 0 and the first invoice becomes 1.
            if (!ok || m_atual < 0) m_atual = 1;
        }
        // Taken after the text is interpreted, so a run that takes no number leaves the stored
        // counter as it was, even an unreadable one.
        m_inicial = m_atual;
        QStringList candidatos;
        // A document takes at most one number, so as many candidates as documents are enough: with
        // the counter at 120 and three documents, 121 to 123 are looked up in one query.
        for (qsizetype i = 1; i <= documentos.size(); ++i) candidatos << QString::number(m_atual + i);
        m_existentes = NumerosNotaExistentes(db, candidatos);
    }

    // The run as it stands before a document (what undoing it restores).
    void iniciaDocumento()
    {
        // A queued invoice takes a copy of this snapshot along, which lets gravaEmEspera rewind to
        // it after later documents have already been processed.
        m_antes = {m_r.linhas.size(), m_r.clientes.size(), m_r.importadas, m_atual};
    }
    void importa(const DocumentoNFSe& d);
    // Ends the document's own savepoint, if it opened one.
    void fechaDocumento(bool grava)
    {
        // Documents that were queued, or refused from memory alone, opened no savepoint and have
        // nothing to end.
        if (!m_unidade) return;
        try {
            if (grava) m_unidade->commit();
            else m_unidade->rollback();
        } catch (...) {
            // The savepoint is dropped even when ending it throws. ImportarNFSe answers that
            // failure by calling fechaDocumento(false), which then finds nothing left to close.
            m_unidade.reset();
            throw;
        }
        m_unidade.reset();
    }
    bool loteCheio() const { return m_emEspera.size() >= kDocumentosPorLote; }
    // Writes the documents waiting, together; when that fails, one by one as
    // each would have been written: the first that fails is undone and
    // throws FalhaDocumentoEmEspera, the run as before it.
    void gravaEmEspera();
    // The invoice counter as it was before a document, put back when the
    // document is undone.
    qint64 contador() const { return m_atual; }
    void restauraContador(qint64 valor) { m_atual = valor; }
    // Stores the numbers the run took (the row locked since the start).
    void gravaContador()
    {
        // No settings row, or no number taken, means no write. The value read at the start is
        // passed along with the new one.
        if (m_contador.existe && m_atual != m_inicial)
            core::IncrementaUltimaNotaFiscal(m_db, m_contador.lido, QString::number(m_atual));
    }

private:
    void linha(const DocumentoNFSe& d, const QString& numero, const QString& mensagem)
    {
        m_r.linhas.append({QFileInfo(d.arquivo).fileName(), numero, mensagem});
    }
    void recusa(const DocumentoNFSe& d, const QString& mensagem)
    {
        // A refusal is not thrown: the line stays in the result and the run moves on to the next
        // document. The flag it raises changes the final message.
        linha(d, d.numero, mensagem);
        m_r.advertencia = true;
    }
    QString unidadeCadastrada(const QString& cnpj, const QString& inscricao) const;
    // The client's code, or empty when not registered.
    QString clienteCadastrado(const QString& cpfCnpj, const QString& nome) const;
    int nfseJaInserida(const QString& numero, const QString& cnpj);
    QString cadastraCliente(const DocumentoNFSe& d);
    void cadastraMunicipioIBGE(const QString& codigo);
    void cadastraServicoNFSE(const QString& codigo);
    void insereNota(const DocumentoNFSe& d, const QString& unidade, const QString& cliente);
    // Before a document reads or writes what the run does not hold: the
    // documents waiting are written and the document's savepoint opened (so a
    // failure part way undoes the whole document).
    void acessaBanco()
    {
        // The queue goes first: written inside this document's savepoint, the earlier invoices
        // would be undone together with it. Once the savepoint is open the queue stays empty,
        // because insereNota does not queue while m_unidade is set.
        gravaEmEspera();
        if (!m_unidade) m_unidade.emplace(m_db);
    }

    struct EstadoAntesDocumento {
        qsizetype linhas = 0, clientes = 0;
        int importadas = 0;
        qint64 contador = 0;
    };
    // A new invoice whose rows wait for the batch: written as InsereNotaImportada,
    // GravaXMLNFSe and InsereItemNotaImportada write them, in that order.
    struct NotaEmEspera {
        NotaImportadaNFSe nota;
        invoices::GravacaoXMLNFSe xml;
        invoices::NotaEscritaNFSe colunas;
        ItemNotaImportada item;
        EstadoAntesDocumento antes;
    };

    db::Database& m_db;
    const ContextoImportacaoNFSe& m_ctx;
    ResultadoImportacaoNFSe& m_r;
    std::optional<QString> reservaNumero();
    const DadosNFUnidade& dadosUnidade(const QString& cnpjDigitos);
    bool servicoCadastrado(const QString& codigo);
    void registraNota(const QString& numero, const QString& numeroNFSe, const QString& unidade);

    QList<UnidadeImportacaoNFSe> m_unidades;
    IndiceClientesNFSe m_clientes;
    QStringList m_cnae;
    core::LimitesColunas m_limitesNota; // the invoice columns' sizes, read once per run
    QHash<QString, QList<NotaComNFSe>> m_notas; // by NFS-e number, as stored
    // Keyed by the digits of the CNPJ and filled on first use.
    QHash<QString, DadosNFUnidade> m_dadosUnidade;
    // Holds negative answers too; cadastraServicoNFSE turns them to true once the code is
    // inserted.
    QHash<QString, bool> m_servicos;
    ContadorNotaImportada m_contador;
    qint64 m_atual = 0;
    qint64 m_inicial = 0;
    QSet<QString> m_existentes; // the next numbers that an invoice already holds
    // The state before the document in progress, set by iniciaDocumento.
    EstadoAntesDocumento m_antes;
    std::optional<db::Transaction> m_unidade; // the document's savepoint, once it touches the database
    QList<NotaEmEspera> m_emEspera;
};

void ExecucaoImportacaoNFSe::gravaEmEspera()
{
    if (m_emEspera.isEmpty()) return;
    QList<NotaEmEspera> lista;
    // The queue is emptied before anything is written, so that a failure here cannot leave the
    // same invoices to be written again when ImportarNFSe calls this once more while ending the
    // run.
    lista.swap(m_emEspera);
    try {
        // A savepoint of its own lets a failed batch be undone whole, which the second attempt
        // needs: otherwise invoices already inserted would collide with themselves.
        db::Transaction lote(m_db);
        QList<NotaImportadaNFSe> notas;
        QList<invoices::GravacaoXMLNFSe> documentos;
        QList<invoices::NotaEscritaNFSe> colunas;
        QList<ItemNotaImportada> itens;
        for (const NotaEmEspera& p : lista) {
            notas << p.nota;
            documentos << p.xml;
            colunas << p.colunas;
            itens << p.item;
        }
        InsereNotasImportadasEmLote(m_db, notas);
        invoices::GravaDocumentosNFSeEmLote(m_db, documentos, colunas);
        InsereItensNotaImportadaEmLote(m_db, itens);
        lote.commit();
        return;
    } catch (const std::exception&) {
        // Undone; the documents are written again one at a time below.
    }
    // One transaction per invoice, so those before the failing one stay written and the failure
    // can be tied to a single document.
    for (const NotaEmEspera& p : lista) {
        db::Transaction t(m_db);
        try {
            InsereNotaImportada(m_db, p.nota);
            // An answer of false becomes a stop with an empty message.
            if (!invoices::GravaXMLNFSe(m_db, p.xml)) throw ParadaImportacaoNFSe{};
            InsereItemNotaImportada(m_db, p.item);
            t.commit();
        } catch (...) {
            // Captured before the rollback, whose own error is swallowed, so that the first cause
            // is the one reported.
            const std::exception_ptr falha = std::current_exception();
            try {
                t.rollback();
            } catch (const std::exception&) {
            }
            // The result goes back to just before the failing document. If the third of five
            // queued invoices fails, the lines of the third, fourth and fifth go, with any
            // refusals reported in between, the count drops from 5 to 2 and the counter returns to
            // the second invoice's number.
            m_r.linhas.resize(p.antes.linhas);
            m_r.clientes.resize(p.antes.clientes);
            m_r.importadas = p.antes.importadas;
            m_atual = p.antes.contador;
            throw FalhaDocumentoEmEspera{falha};
        }
    }
}

// The next invoice number: UltimaNotaFiscal plus one, a counter that is not a
// number counting as 1 and an empty one as 0; no settings row gives "1" and
// stores nothing. A number already held by an invoice answers nothing.
std::optional<QString> ExecucaoImportacaoNFSe::reservaNumero()
{
    if (!m_contador.existe) return QStringLiteral("1");
    // With the counter at 120 the candidate is 121. If an invoice already holds it, the counter
    // stays at 120 and insereNota stops the run instead of trying 122.
    const QString numero = QString::number(m_atual + 1);
    if (m_existentes.contains(numero)) return std::nullopt;
    ++m_atual;
    return numero;
}

// The reference points into the cache and a later insertion can invalidate it, so a caller that
// goes on working should take a copy, as insereNota does.
const DadosNFUnidade& ExecucaoImportacaoNFSe::dadosUnidade(const QString& cnpjDigitos)
{
    auto it = m_dadosUnidade.find(cnpjDigitos);
    if (it == m_dadosUnidade.end()) {
        // The first lookup of a unit flushes the queue and opens the document's savepoint; a
        // cached unit does neither and leaves the document free to be queued.
        acessaBanco();
        it = m_dadosUnidade.insert(cnpjDigitos, CarregaDadosNFUnidade(m_db, cnpjDigitos));
    }
    return *it;
}

bool ExecucaoImportacaoNFSe::servicoCadastrado(const QString& codigo)
{
    auto it = m_servicos.find(codigo);
    if (it == m_servicos.end()) {
        acessaBanco();
        it = m_servicos.insert(codigo, ServicoNFSeCadastrado(m_db, codigo));
    }
    return *it;
}

// Adds the new invoice to the in-memory list as a database read would show it, so a second
// document with the same number in this run is found by nfseJaInserida, even while the first still
// waits in the queue.
void ExecucaoImportacaoNFSe::registraNota(const QString& numero, const QString& numeroNFSe, const QString& unidade)
{
    QString cnpj;
    for (const UnidadeImportacaoNFSe& u : m_unidades)
        if (u.codigo == unidade) {
            // The list needs the unit's CNPJ because nfseJaInserida tells issuers apart by it, not
            // by unit code.
            cnpj = u.cnpjDigitos;
            break;
        }
    m_notas[numeroNFSe].append({numero, numeroNFSe, unidade, cnpj});
}

QString ExecucaoImportacaoNFSe::unidadeCadastrada(const QString& cnpj, const QString& inscricao) const
{
    if (cnpj.isEmpty()) return {};
    // The first pass wants CNPJ and municipal registration, the second accepts the CNPJ alone.
    // With two units on one CNPJ and registrations 111 and 222, a document with 222 gets the
    // second unit, and one with 333 gets whichever is listed first.
    for (const UnidadeImportacaoNFSe& u : m_unidades)
        if (u.cnpjDigitos == cnpj && core::ApenasNumeros(u.inscricaoMunicipal) == inscricao) return u.codigo;
    for (const UnidadeImportacaoNFSe& u : m_unidades)
        if (u.cnpjDigitos == cnpj) return u.codigo;
    return {};
}

QString ExecucaoImportacaoNFSe::clienteCadastrado(const QString& cpfCnpj, const QString& nome) const
{
    // A taker with digits is not tried again by name, so a registered client of the same name but
    // another number is not taken for it.
    if (!cpfCnpj.isEmpty()) return m_clientes.porDigitos.value(cpfCnpj);
    if (!nome.isEmpty()) return m_clientes.porRazao.value(nome);
    return {};
}

// Answers 0 or 1 and throws for more, which lets importa compare with exactly those values. The
// same number issued under another CNPJ does not count.
int ExecucaoImportacaoNFSe::nfseJaInserida(const QString& numero, const QString& cnpj)
{
    if (cnpj.isEmpty())
        throw ParadaImportacaoNFSe{QStringLiteral("Não foi possível identificar o CNPJ do emissor da NFSe ( ") + numero +
                                   QStringLiteral(" ).") + QStringLiteral("\r") +
                                   QStringLiteral("Não será possível importar o XML.") + QStringLiteral("\r") +
                                   QStringLiteral("Favor verificar se o cadastro de \"Unidade\" está com o CNPJ correto.")};
    int n = 0;
    for (const NotaComNFSe& nota : m_notas.value(numero))
        if (nota.cnpjDigitos == cnpj) ++n;
    if (n > 1) throw ParadaImportacaoNFSe{mensagemDuplicadaNFSe(numero)};
    return n;
}

void ExecucaoImportacaoNFSe::cadastraMunicipioIBGE(const QString& codigo)
{
    if (codigo.isEmpty()) return;
    acessaBanco();
    if (MunicipioIBGECadastrado(m_db, codigo)) return;
    const std::optional<MunicipioIBGE> m = BuscaMunicipioIBGE(codigo);
    // An unknown code is passed over in silence: registering the municipality is an extra, and the
    // client is registered either way.
    if (!m) return;
    try {
        // This transaction lies inside the document's savepoint, so a failed insert is undone
        // alone and the document can continue after the message.
        db::Transaction t(m_db);
        InsereMunicipioIBGE(m_db, m->codigo, m->nome, m->uf);
        t.commit();
    } catch (const db::DbError& e) {
        if (e.kind() == db::ErrorKind::ConnectionFailed) throw;
        ui::error(QStringLiteral("Erro ao inserir município na tabela de IBGE !\rCódigo : ") + codigo);
    }
}

void ExecucaoImportacaoNFSe::cadastraServicoNFSE(const QString& codigo)
{
    // A code already known from the cache returns before acessaBanco, so the document can still be
    // queued.
    if (codigo.isEmpty() || servicoCadastrado(codigo)) return;
    acessaBanco();
    try {
        db::Transaction t(m_db);
        InsereServicoNFSe(m_db, codigo);
        t.commit();
        // Recorded after the commit, so that the next document with this code does not insert it
        // again.
        m_servicos.insert(codigo, true);
    } catch (const db::DbError& e) {
        if (e.kind() == db::ErrorKind::ConnectionFailed) throw;
        ui::error(QStringLiteral("Erro ao inserir código do serviço na tabela de Lista de serviços !\rCódigo : ") + codigo);
    }
}

QString ExecucaoImportacaoNFSe::cadastraCliente(const DocumentoNFSe& d)
{
    ClienteImportadoNFSe c;
    c.codigo = d.tomadorCpfCnpj;
    if (c.codigo.isEmpty()) {
        // Without a CPF/CNPJ the client's code is the start of the name; a cut that falls just
        // after a word would leave a trailing blank, which is removed.
        c.codigo = d.tomadorRazaoSocial.left(14);
        while (c.codigo.endsWith(QLatin1Char(' '))) c.codigo.chop(1);
    }
    c.nome = d.tomadorRazaoSocial;
    c.endereco = d.tomadorEndereco;
    c.bairro = d.tomadorBairro;
    c.codigoMunicipio = d.tomadorCodigoMunicipio;
    c.cep = d.tomadorCEP;
    c.uf = d.tomadorUF;
    c.inscricao = d.tomadorInscricaoEstadual;
    c.inscricaoMunicipal = d.tomadorInscricaoMunicipal;
    c.email = d.tomadorEmail;
    c.fone = d.tomadorTelefone;
    c.numero = d.tomadorNumero;
    c.complemento = d.tomadorComplemento;
    acessaBanco();
    try {
        c.shortCode = core::ProximoShortCode(m_db);
    } catch (const db::DbError& e) {
        // Other database errors are tolerated here: the client is inserted without a newly drawn
        // short code.
        if (e.kind() == db::ErrorKind::ConnectionFailed) throw;
    }
    InsereClienteImportado(m_db, c);
    const QString codigo = c.codigo.left(20);
    const QString digitos = core::ApenasNumeros(codigo);
    // Later documents of the same taker find the client here and the user is not asked again. An
    // entry already present is kept, so the first client found for a key stays the one used.
    if (!digitos.isEmpty() && !m_clientes.porDigitos.contains(digitos)) m_clientes.porDigitos.insert(digitos, codigo);
    if (!m_clientes.porRazao.contains(c.nome.left(100))) m_clientes.porRazao.insert(c.nome.left(100), codigo);
    return codigo;
}

// Up to the unit check a refusal is decided from the document and the run's memory alone; from the
// client question on, rows may be written. Refusals return normally, so what was written before
// them is committed, while a thrown stop undoes the whole document.
void ExecucaoImportacaoNFSe::importa(const DocumentoNFSe& d)
{
    // The number names the stored document's files later: digits only.
    static const QRegularExpression soDigitos(QStringLiteral("^[0-9]+$"));
    if (!soDigitos.match(d.numero).hasMatch()) {
        recusa(d, QStringLiteral("Número da NFSe inválido (") + d.numero + QStringLiteral(")"));
        return;
    }
    // Values a stored invoice cannot hold refuse the document before anything is written.
    const std::optional<Currency> retencoes =
        checkedSum({d.valorIr, d.valorIssRetido, d.valorCsll, d.valorCofins, d.valorPis, d.outrasRetencoes});
    // No value means the sum does not fit a Currency; insereNota relies on this test when it adds
    // the same amounts again.
    if (!retencoes) {
        recusa(d, QStringLiteral("Valores das retenções fora do limite"));
        return;
    }
    const auto valor = [](const char* coluna, Currency v) { return core::ValorColuna{QLatin1String(coluna), QVariant::fromValue(v)}; };
    // Both ISS amounts are measured against the one column, because insereNota stores one or the
    // other depending on issRetido.
    if (const auto fora = m_limitesNota.foraDaColuna(
            {valor("Valor", d.valorServicos), valor("Desconto", d.descontoIncondicionado), valor("Valor_ISS", d.valorIss),
             valor("Valor_ISS", d.valorIssRetido), valor("Valor_IR", d.valorIr), valor("Valor_CSLL", d.valorCsll),
             valor("Valor_COFINS", d.valorCofins), valor("Valor_PIS", d.valorPis), valor("Valor", d.valorInss),
             valor("Retencoes", *retencoes)})) {
        recusa(d, *fora);
        return;
    }
    // The finite test is needed for NaN, which answers false to both comparisons and would
    // otherwise pass.
    if (!std::isfinite(d.aliquota) || d.aliquota < 0 || d.aliquota > 100) {
        recusa(d, QStringLiteral("Alíquota inválida (") + QString::number(d.aliquota) + QStringLiteral(")"));
        return;
    }
    const QString cnpj = core::ApenasNumeros(d.prestadorCnpj);
    const QString unidade = unidadeCadastrada(cnpj, core::ApenasNumeros(d.prestadorInscricaoMunicipal));
    if (unidade.isEmpty()) {
        recusa(d, QStringLiteral("Unidade não encontrada(") + d.prestadorCnpj + QStringLiteral(")"));
        return;
    }

    const QString cpfCnpj = core::ApenasNumeros(d.tomadorCpfCnpj);
    QString cliente = clienteCadastrado(cpfCnpj, d.tomadorRazaoSocial);
    if (cliente.isEmpty()) {
        // The access is tested first, so a user without it is not asked and the document takes the
        // refusal branch.
        const bool pergunta = core::acessoPermitido(core::access::Clientes, true) &&
                              ui::confirm(QStringLiteral("Cliente \"") + d.tomadorRazaoSocial +
                                              QStringLiteral("\" não está cadastrado no sistema, deseja realizar o cadastro "
                                                             "automático ?"),
                                          QStringLiteral("Cadastro"));
        if (pergunta) {
            // The municipality comes before the client that refers to its code.
            cadastraMunicipioIBGE(d.tomadorCodigoMunicipio);
            cliente = cadastraCliente(d);
            m_r.clientes.append({d.tomadorCpfCnpj, d.tomadorRazaoSocial});
        } else {
            // There is no return here: with an empty client the document can still complete an
            // invoice already stored under its number, below. If there is none, the last line of
            // this method inserts nothing.
            recusa(d, QStringLiteral("Cliente não cadastrado (") + d.tomadorRazaoSocial + QStringLiteral(")"));
        }
    }

    // The invoice to be replaced must already be known, from the database or from an earlier
    // document of this run, so the order of the documents matters. A client registered just above
    // stays, since a refusal does not undo the document.
    if (!d.nfseSubstituida.isEmpty() && nfseJaInserida(d.nfseSubstituida, cnpj) == 0) {
        recusa(d, QStringLiteral("Nota a substituir não encontrada (") + d.nfseSubstituida + QStringLiteral(")"));
        return;
    }

    // One match means the number is already taken, so nothing new is inserted: either an invoice
    // still without its return receives the document's data, or the document is refused.
    if (nfseJaInserida(d.numero, cnpj) == 1) {
        // The invoice the program sent: its client as registered, else as read.
        acessaBanco();
        QString chave = cliente;
        if (chave.isEmpty()) chave = d.tomadorCpfCnpj.isEmpty() ? m_clientes.porRazao.value(d.tomadorRazaoSocial)
                                                                : d.tomadorCpfCnpj;
        const std::optional<QString> nota =
            NotaSemRetorno(m_db, chave, d.rpsNumero, d.dataEmissao.toString(QStringLiteral("yyyy-MM-dd'T'hh:mm:ss")),
                           d.dataEmissao.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
        if (nota) {
            // Status 1 is given to a document without a cancellation reason and 2 to one with it,
            // as for new invoices in insereNota.
            AtualizarRetornoNF(m_db, {*nota, d.motivoCancelamento.isEmpty() ? 1 : 2, d.numeroLote, d.codigoVerificacao, d.numero});
            // The invoice now holds this NFS-e number: the run's list read again.
            for (auto it = m_notas.begin(); it != m_notas.end(); ++it)
                it->removeIf([&](const NotaComNFSe& x) { return x.numero == *nota; });
            m_notas.remove(d.numero);
            for (const NotaComNFSe& x : LeNotasComNFSe(m_db, {d.numero})) m_notas[x.numeroNFSe].append(x);
        } else {
            recusa(d, QStringLiteral("NFSe já cadastrada ( RPS:") + d.rpsNumero + QStringLiteral(")"));
        }
        return;
    }

    if (!cliente.isEmpty()) insereNota(d, unidade, cliente);
}

// Builds the invoice, its item and its stored document in memory, then either queues them or
// writes them at once. The unit and service lookups come first because they may open the
// savepoint, and an open savepoint rules out queueing.
void ExecucaoImportacaoNFSe::insereNota(const DocumentoNFSe& d, const QString& unidade, const QString& cliente)
{
    const DadosNFUnidade dados = dadosUnidade(core::ApenasNumeros(d.prestadorCnpj));
    cadastraServicoNFSE(d.itemListaServico);

    NotaImportadaNFSe n;
    // CNAE: the registered code the document's begins, else the unit's default.
    if (!d.codigoCnae.isEmpty()) {
        // A CNAE that matches no registered code leaves the field empty without stopping. The stop
        // below belongs to a document that brings just the municipal tax code while the unit has
        // no default; with neither code the field also stays empty.
        n.cnae = CodigoCNAECadastrado(m_cnae, d.codigoCnae);
    } else if (!d.codigoTributacaoMunicipio.isEmpty()) {
        for (const UnidadeImportacaoNFSe& u : m_unidades)
            if (u.codigo == unidade) n.cnae = u.cnaePadrao;
        if (n.cnae.isEmpty())
            throw ParadaImportacaoNFSe{QStringLiteral("Cadastro do CNAE ( ") + d.codigoTributacaoMunicipio +
                                       QStringLiteral(") não encontrado no sistema !")};
    }

    const std::optional<QString> numero = reservaNumero();
    if (!numero)
        throw ParadaImportacaoNFSe{QStringLiteral("O número gerado para a nota já existe no banco de dados, favor atualizar o "
                                                  "parâmetro \"Última Nota Fiscal\".")};
    n.numero = *numero;
    n.data = d.dataEmissao.date();
    n.desconto = d.descontoIncondicionado;
    n.nome = d.tomadorRazaoSocial;
    n.endereco = d.tomadorEndereco;
    n.enderecoNumero = d.tomadorNumero;
    n.enderecoComplemento = d.tomadorComplemento;
    n.bairro = d.tomadorBairro;
    n.cidade = d.tomadorMunicipio;
    // The name is looked up from the municipality code when the document brings none, and stays
    // empty if the code is unknown too.
    if (n.cidade.isEmpty())
        if (const std::optional<MunicipioIBGE> m = BuscaMunicipioIBGE(d.tomadorCodigoMunicipio)) n.cidade = m->nome;
    n.uf = d.tomadorUF;
    n.cep = d.tomadorCEP;
    n.cliente = cliente;
    n.ie = d.tomadorInscricaoEstadual;
    n.valor = d.valorServicos;
    n.issRetido = d.issRetido;
    // The invoice has a single ISS value: with issRetido set, a withheld 50 is stored and the
    // document's own ISS is ignored.
    n.valorIss = d.issRetido ? d.valorIssRetido : d.valorIss;
    n.aliquota = AliquotaNotaImportada(d.aliquota);
    n.obs = d.discriminacao;
    // A conditional discount does not reduce anything here; it is written into the notes, while
    // the unconditional one has its own field.
    if (d.descontoCondicionado > Currency())
        n.obs += QStringLiteral("\r") + QStringLiteral("  DESCONTO CONDICIONADO: ") +
                 report::formatValue(QVariant::fromValue(d.descontoCondicionado), QStringLiteral("R$ ###,##0.00"));
    n.status = d.motivoCancelamento.isEmpty() ? 1 : 2;
    n.valorIr = d.valorIr;
    n.valorCsll = d.valorCsll;
    n.valorCofins = d.valorCofins;
    n.valorPis = d.valorPis;
    // importa refused the document if this same sum had no value, so the result is read without a
    // test. The two lists of amounts must stay equal.
    n.retencoes = *checkedSum({d.valorIr, d.valorIssRetido, d.valorCsll, d.valorCofins, d.valorPis, d.outrasRetencoes});
    n.naturezaOperacao = codigoAbrasf(d.naturezaOperacao);
    n.regimeTributacao = codigoAbrasf(d.regimeEspecialTributacao);
    n.optanteSimples = codigoAbrasf(d.optanteSimplesNacional);
    n.incentivadorCultural = codigoAbrasf(d.incentivadorCultural);
    n.rpsNumeroLote = d.numeroLote;
    n.rpsListaServico = dados.tipoServico;
    n.tributacaom = d.codigoTributacaoMunicipio;
    n.numeroNFSe = d.numero;
    n.rpsNumero = d.rpsNumero;
    n.rpsSerie = d.rpsSerie;
    n.codigoVerificacao = d.codigoVerificacao;
    n.dataEmissao = d.dataEmissao.toString(QStringLiteral("yyyy-MM-dd'T'hh:mm:ss"));
    n.homologacao = !d.producao;
    n.competencia = d.competencia;
    n.unidade = unidade;
    n.numeroNFSeSubstituida = d.nfseSubstituida;
    // The document's issuing municipality has priority over the one registered for the unit.
    n.codigoMunicipioIBGE = d.orgaoGeradorMunicipio.isEmpty() ? dados.codigoMunicipio : d.orgaoGeradorMunicipio;

    ItemNotaImportada item;
    item.nota = n.numero;
    item.valor = d.valorServicos;
    item.aliquota = d.aliquota;
    item.unidade = unidade;
    item.listaServico = d.itemListaServico;

    invoices::GravacaoXMLNFSe g;
    g.nota = n.numero;
    g.numeroNFSe = d.numero;
    g.xml = d.xml;
    g.codVerificacao = d.codigoVerificacao;
    g.valores = invoices::ValoresRetornadosNFSe{d.valorPis, d.valorCofins, d.valorIr,        d.valorCsll,
                                                d.valorInss, d.valorIss, d.valorIssRetido, d.aliquota};
    g.provedor = m_ctx.provedor;
    g.competencia = d.competencia;
    g.dataEmissao = d.dataEmissao.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    g.naUnidadeDoChamador = true; // a failure undoes the whole document
    invoices::PreencheUsuarioGravacaoNFSe(g);

    // A new invoice that replaces none, in a document that has written
    // nothing yet, whose document the store only keeps: its rows wait for
    // the batch (the run's memory already holds what later documents read).
    const invoices::NotaEscritaNFSe colunas = ColunasNFSeNotaImportada(n);
    // The savepoint is already open when a client was registered or a unit or service lookup
    // missed its cache. So the first invoice of a unit is written at once, and the next ones of
    // that unit can wait in the queue.
    if (m_ctx.gravacaoEmLote && d.nfseSubstituida.isEmpty() && !m_unidade && invoices::GuardaSoDocumentoNFSe(g, colunas)) {
        registraNota(n.numero, n.numeroNFSe.left(20), unidade);
        itemDoDocumento(item, d);
        // The queue holds copies, so the item has to be complete before this line.
        m_emEspera.append({n, g, colunas, item, m_antes});
        linha(d, d.numero, QStringLiteral("Importado com sucesso"));
        ++m_r.importadas;
        return;
    }

    acessaBanco();
    InsereNotaImportada(m_db, n);
    registraNota(n.numero, n.numeroNFSe.left(20), unidade);
    QString substituida;
    if (!d.nfseSubstituida.isEmpty()) {
        QStringList antigas;
        // The new invoice was registered just above and is left out by its number. The earlier
        // check went by CNPJ and this one goes by unit: if the replaced invoice belongs to another
        // unit of the same CNPJ, the list is empty and the document is stored like a plain new
        // one.
        for (const NotaComNFSe& x : m_notas.value(d.nfseSubstituida))
            if (x.unidade == unidade && x.numero != n.numero) antigas << x.numero;
        if (antigas.size() > 1) throw ParadaImportacaoNFSe{mensagemDuplicadaNFSe(d.nfseSubstituida)};
        if (antigas.size() == 1) {
            substituida = antigas.first();
            SubstituiNotaImportada(m_db, substituida, n.numero);
            item.descricao = QStringLiteral("NOTA FISCAL IMPORTADA");
            // These amounts come from the invoice just built, so the ISS is the withheld one when
            // issRetido is set.
            item.iss = n.valorIss;
            item.csll = n.valorCsll;
            item.irrf = n.valorIr;
            item.pis = n.valorPis;
            item.cofins = n.valorCofins;
            InsereItemNotaImportada(m_db, item);
        }
    }

    if (!invoices::GravaXMLNFSe(m_db, g)) throw ParadaImportacaoNFSe{};

    // The invoice gets one item: a replacement already has its own from above.
    if (substituida.isEmpty()) {
        itemDoDocumento(item, d);
        InsereItemNotaImportada(m_db, item);
    }
    linha(d, d.numero, QStringLiteral("Importado com sucesso"));
    // A replacement reports two lines, one for the new number and one for the number it replaces,
    // but counts as one import.
    if (!substituida.isEmpty())
        linha(d, d.nfseSubstituida, QStringLiteral("NFSe cancelada e substituída pela ") + d.numero);
    ++m_r.importadas;
}

} // namespace

QList<invoices::DocumentoNFSe> CarregaDocumentosNFSe(const QStringList& arquivos)
{
    QList<invoices::DocumentoNFSe> l;
    // A file can hold several documents; they are joined in the order of the files, which is the
    // order they are imported in.
    for (const QString& a : arquivos) l += invoices::CarregaListaNFSe(a);
    return l;
}

ResultadoImportacaoNFSe ImportarNFSe(db::Database& db, const QList<invoices::DocumentoNFSe>& documentos,
                                     const ContextoImportacaoNFSe& ctx)
{
    ResultadoImportacaoNFSe r;
    // The whole run is one transaction (a Cancel leaves nothing); each
    // document that writes part way is a savepoint within it (a stop undoes
    // that document only); the new invoices of the others are written in
    // batches, a failing batch again one document at a time.
    db::Transaction execucaoToda(db);
    // Created after the transaction opens, so that the reads of its constructor, the counter's
    // among them, belong to the run.
    ExecucaoImportacaoNFSe execucao(db, ctx, r, documentos);
    const auto cancela = [&] {
        execucaoToda.rollback();
        // A fresh result is returned, because the lines gathered so far describe invoices that the
        // rollback has just removed. Queued invoices are dropped unwritten.
        ResultadoImportacaoNFSe cancelado;
        cancelado.cancelada = true;
        return cancelado;
    };
    // The run ends on a failure: the documents before it stay (unless the
    // connection itself is gone); a stop answers, anything else reaches the caller.
    const auto encerra = [&](std::exception_ptr falha) -> ResultadoImportacaoNFSe {
        try {
            // Rethrowing is how the stored exception is sorted into a stop, which becomes an
            // answer, or an error, which goes on to the caller.
            std::rethrow_exception(falha);
        } catch (const ParadaImportacaoNFSe& p) {
            r.interrompida = true;
            r.mensagemParada = p.mensagem;
            // The counter goes into the same commit as the invoices kept; without it the next run
            // would offer their numbers again.
            execucao.gravaContador();
            execucaoToda.commit();
            return r;
        } catch (...) {
            // Saving the earlier documents is an attempt: if it fails as well, for instance
            // because the connection is gone, the second error is swallowed.
            try {
                execucao.gravaContador();
                execucaoToda.commit();
            } catch (const std::exception&) {
            }
            // Throws the original failure, not one from the attempt above.
            throw;
        }
    };
    qsizetype feitos = 0;
    for (const invoices::DocumentoNFSe& d : documentos) {
        if (ctx.andamento.cancelou()) return cancela();
        // These values serve the failure of the current document; the snapshot taken by
        // iniciaDocumento serves queued documents that fail later.
        const auto linhas = r.linhas.size();
        const auto clientes = r.clientes.size();
        const int importadas = r.importadas;
        const qint64 contador = execucao.contador();
        execucao.iniciaDocumento();
        try {
            execucao.importa(d);
            execucao.fechaDocumento(true);
            // Tested after the document's savepoint is closed, so the batch is written directly
            // under the run's transaction.
            if (execucao.loteCheio()) execucao.gravaEmEspera();
        } catch (const FalhaDocumentoEmEspera& f) {
            // An earlier document failed as its batch was written: the run
            // already stands as before it.
            execucao.fechaDocumento(false);
            return encerra(f.falha);
        } catch (...) {
            // The failing document leaves nothing; those before it stay.
            const std::exception_ptr falha = std::current_exception();
            execucao.fechaDocumento(false);
            execucao.restauraContador(contador);
            // The result is cut back before the queue is written: if an earlier document fails
            // there, gravaEmEspera rewinds further still, and restoring these larger sizes
            // afterwards would add empty lines.
            r.linhas.resize(linhas);
            r.clientes.resize(clientes);
            r.importadas = importadas;
            try {
                execucao.gravaEmEspera();
            } catch (const FalhaDocumentoEmEspera& f) {
                // The earlier document's failure is reported instead of the current one, since in
                // document order it came first.
                return encerra(f.falha);
            }
            return encerra(falha);
        }
        // Refused documents count as progress too.
        ctx.andamento.informa(++feitos, documentos.size());
    }
    // Asked once more, because a cancel given during the last document would otherwise go
    // unnoticed.
    if (ctx.andamento.cancelou()) return cancela();
    try {
        // Writes the last, partly filled batch: of 1200 queued invoices, 1000 went out in two full
        // batches and 200 are written here.
        execucao.gravaEmEspera();
    } catch (const FalhaDocumentoEmEspera& f) {
        return encerra(f.falha);
    }
    // The counter is written once for the run, however many numbers were taken.
    execucao.gravaContador();
    execucaoToda.commit();
    return r;
}

double AliquotaNotaImportada(double aliquota)
{
    // Rates up to 0.09 are read as fractions and turned into percentages: 0.05 becomes 5, while
    // 0.5 and 2 stay as they are. The small margin keeps a 0.09 with a rounding error on the
    // fraction side; zero and negative values pass unchanged.
    return aliquota > 0 && aliquota <= 0.09 + 1e-9 ? aliquota * 100 : aliquota;
}

QString CodigoCNAECadastrado(const QStringList& codigos, const QString& cnae)
{
    const QString procurado = core::ApenasNumeros(cnae);
    // Every code starts with an empty text, so without this return a CNAE without digits would
    // match the first registered code.
    if (procurado.isEmpty()) return {};
    // Punctuation is ignored and a partial code is enough: 69117 finds 6911-7/01. When several
    // codes begin with it, the first in the list wins.
    for (const QString& c : codigos)
        if (core::ApenasNumeros(c).startsWith(procurado)) return c;
    return {};
}

QStringList ResumoImportacaoNFSe(const ResultadoImportacaoNFSe& r)
{
    const auto ajusta = [](const QString& t, int n) { return core::AjustaTamanho(t, QStringLiteral(" "), n); };
    // 132 is the three column widths, 30 + 27 + 73, plus the two inner bars. The rows below are
    // fitted to the same widths, so a change to one column must be made in all these places.
    const QString borda = QStringLiteral("+") + QString(132, QLatin1Char('-')) + QStringLiteral("+");
    const QString separador = QStringLiteral("+") + QString(30, QLatin1Char('-')) + QStringLiteral("+") +
                              QString(27, QLatin1Char('-')) + QStringLiteral("+") + QString(73, QLatin1Char('-')) +
                              QStringLiteral("+");
    QStringList l;
    l << borda
      << QStringLiteral("| Lavrix                                     RESUMO DA IMPORTAÇÃO DO(s) ARQUIVO(s) XML"
                        "                                               |")
      << borda << QString() << separador
      << QStringLiteral("| Arquivo XML                  | Número NFSe               | Mensagem"
                        "                                                                |")
      << separador;
    for (const LinhaImportacaoNFSe& x : r.linhas) {
        l << QStringLiteral("|") + ajusta(x.arquivo, 30) + QStringLiteral("|") + ajusta(x.numero, 27) + QStringLiteral("|") +
                 ajusta(x.mensagem, 73) + QStringLiteral("|");
        l << separador;
    }
    if (!r.clientes.isEmpty()) {
        // Likewise 21 + 84 plus one inner bar makes 106.
        const QString bordaClientes = QStringLiteral("+") + QString(106, QLatin1Char('-')) + QStringLiteral("+");
        const QString sepClientes = QStringLiteral("+") + QString(21, QLatin1Char('-')) + QStringLiteral("+") +
                                    QString(84, QLatin1Char('-')) + QStringLiteral("+");
        l << QString() << QString() << bordaClientes
          << QStringLiteral("| Lavrix                        LISTA DE CLIENTES CADASTRADOS"
                            "                                              |")
          << bordaClientes << QString() << sepClientes
          << QStringLiteral("| Código              |  Razão Social"
                            "                                                                      |");
        for (const ClienteCriadoNFSe& c : r.clientes) {
            l << sepClientes;
            l << QStringLiteral("|") + ajusta(QStringLiteral(" ") + c.cpfCnpj, 21) + QStringLiteral("|") +
                     ajusta(QStringLiteral("  ") + c.nome, 84) + QStringLiteral("|");
        }
        l << sepClientes;
    }
    return l;
}

QString ArquivoResumoImportacaoNFSe()
{
    return QDir(core::PastaBaseLavrix()).filePath(QStringLiteral("ResumoImportNFSe.txt"));
}

bool GravaResumoImportacaoNFSe(const QString& arquivo, const QStringList& linhas)
{
    // The old summary is removed first, so a later failure leaves no file instead of one from an
    // earlier run. A file that cannot be removed ends the attempt.
    if (QFile::exists(arquivo) && !QFile::remove(arquivo)) return false;
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly)) return false;
    // Individual writes are not tested: QSaveFile remembers a write error, and its commit then
    // returns false without putting the file in place.
    for (const QString& l : linhas) f.write((l + QLatin1Char('\n')).toUtf8());
    return f.commit();
}

QString MensagemFinalImportacaoNFSe(const ResultadoImportacaoNFSe& r)
{
    // The flag comes from refusals; a run that stopped is told apart by interrompida and
    // mensagemParada, which this text does not consider.
    return r.advertencia ? QStringLiteral("Importação realizada com advertência(s) !")
                         : QStringLiteral("Importação realizada com sucesso !");
}

} // namespace lavrix::expenses
