/*
 * Holds the rules for saving, deleting, re-coding and changing the status or type of a client row,
 * with the differences between installations gathered in one VarianteCliente. VarianteDoPerfil
 * builds that variant from a table of profiles, and the other functions test its flags instead of
 * profile names. ValidaGravacaoCliente runs before the row is written: it may change the record,
 * writes related tables on the way and refuses by exception, while the separate actions answer
 * with a boolean or a ResultadoExclusao. SincronizaClienteAdvogado compares stored rows, so it
 * sees new client data only once the save has written it.
 */
#include "registries/rules/cliente_regras_gravacao.h"

#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/audit/fieldaudit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/contadores.h"
#include "core/routines/cpfcnpj.h"
#include "core/routines/log.h"
#include "core/routines/trocacodigo.h"
#include "core/routines/verificaregistros.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/money/currency.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"
#include "registries/rules/cliente_regras.h"
#include "registries/rules/portal_regras.h"
#include "ui_common/regrastela.h"

namespace lavrix::registries {

namespace {

// Given on save to a client that has no accounting code, when the variant is ulmo, the code rule
// is the composite one and the client is not abroad.
const QString kCodContabilUlmo = QStringLiteral("1.1.2.01.001");
// The supplier side's counterpart, set by CopiaParaFornecedor for the ulmo variant.
const QString kFCodContabilUlmo = QStringLiteral("2.1.1.01.001");
const QString kProcTroca = QStringLiteral("SP_Rirod_troca_Codigo_Cliente");
const QString kArquivoAudit = QStringLiteral("TCliFor");
const QString kTabelaAuditoria = QStringLiteral("Rirod_CliFor");

// One row of the profile table: the profiles it names and what it sets.
struct LinhaPerfil {
    // Matched exactly, letter case included. A profile may stand in several rows, and one found in
    // no row keeps the defaults.
    QStringList perfis;
    // A plain function pointer, so the lambdas in the table cannot capture anything and work only
    // on the variant they are handed.
    void (*aplica)(VarianteCliente&);
};

const QList<LinhaPerfil>& tabelaPerfis()
{
    // Rows are applied from top to bottom and add up. "Norvik" matches two rows and gets both
    // classificacao and acessoRestrito; "Abrell" matches three and gets an optional folder number,
    // the simple deletion and its own delete access. If two rows set the same field for one
    // profile, the lower one wins.
    static const QList<LinhaPerfil> t{
        {{"Tobrin", "Elbrin", "Ulmo-BH", "Ulmo-SP", "Pirk"}, [](VarianteCliente& v) { v.colunaContrato = true; }},
        {{"Norvik", "Tessar"}, [](VarianteCliente& v) { v.classificacao = true; }},
        {{"Corlan"}, [](VarianteCliente& v) { v.outraParte = true; }},
        {{"Velden"}, [](VarianteCliente& v) { v.velden = true; }},
        {{"Norvik", "Tessar", "Orvane", "Ulmo-BH", "Ulmo-SP", "Ulmo-BSB", "Ulmo-ES", "Ulmo-RIO"},
         [](VarianteCliente& v) { v.acessoRestrito = true; }},
        {{"Kirvan"}, [](VarianteCliente& v) { v.nfse = true; }},
        {{"Marvik"},
         [](VarianteCliente& v) {
             // Of these flags, contaBancariaPropria and shortCodeUnicoMarvik steer
             // ValidaGravacaoCliente: the first ties a bank account to the client, the second
             // replaces the ValidaShortCode check with its own.
             v.semPlantas = v.contaBancariaPropria = v.shortCodeSomenteLeitura = v.unidadeTravada = true;
             v.semUnidadePadrao = v.shortCodeUnicoMarvik = true;
         }},
        {{"QuillonSP", "QuillonBH"}, [](VarianteCliente& v) { v.contaBancariaSomenteLeitura = v.capaFatura = true; }},
        {{"Ulmo-BH", "Ulmo-SP", "Ulmo-BSB", "Ulmo-ES", "Ulmo-RIO"}, [](VarianteCliente& v) { v.ulmo = true; }},
        {{"Merrow"}, [](VarianteCliente& v) { v.semUnidadePadrao = true; }},
        {{"Abrell", "Lumor", "Gemrot", "Velden", "Harlen"}, [](VarianteCliente& v) { v.shortCodeOpcional = true; }},
        {{"Abrell", "Lumor", "Merrow", "Nestol"},
         [](VarianteCliente& v) {
             // Makes ExcluiCliente skip the question about keeping the supplier, so a row that is
             // both client and supplier goes as a whole.
             v.exclusaoSimples = true;
             v.erroAcessoApagar = false;
             v.msgErroExclusao = QStringLiteral("Ocorreu um erro ao excluir o cliente.");
         }},
        {{"Abrell", "Lumor"}, [](VarianteCliente& v) { v.acessoApagar = core::access::ClientesApagarAbrell; }},
        {{"Merrow"}, [](VarianteCliente& v) { v.acessoApagar = core::access::ClientesApagarMerrow; }},
        {{"Dravik"}, [](VarianteCliente& v) { v.dravik = true; }},
    };
    return t;
}

QString texto(const db::RecordSet& r, const char* campo)
{
    // A column absent from the record reads as empty text, so callers can test optional columns
    // without looking for them first.
    const db::Field* f = r.findField(QString::fromLatin1(campo));
    return f ? f->value().toString() : QString();
}

bool alterou(const db::RecordSet& r, const char* campo)
{
    const db::Field* f = r.findField(QString::fromLatin1(campo));
    if (!f) return false;
    // A new row has no earlier value to compare with, so any filled field counts as changed.
    if (r.state() == db::DataSetState::Insert) return !f->isNull() && !f->value().toString().isEmpty();
    // Value and text must both differ. A difference of type alone, such as the number 5 against
    // the text "5", or null against empty text, is not a change.
    return f->value() != f->oldValue() && !(f->value().toString() == f->oldValue().toString());
}

int preenchidos(const db::RecordSet& r, const QStringList& campos)
{
    int n = 0;
    // Blanks alone do not count as filled, and neither does a column the record lacks, so such a
    // record never reaches the full count.
    for (const QString& c : campos)
        if (const db::Field* f = r.findField(c); f && !f->value().toString().trimmed().isEmpty()) ++n;
    return n;
}

// Leaves by exception: nothing after a call to it runs, which is why the checks below need no
// return value.
void recusa() { throw ui::Abort(); }

bool parametro(const char* nome) { return core::datamGer().LeParametroLogico(QString::fromLatin1(nome)); }

int cliCnpj(db::Database& db) { return db.scalar(QStringLiteral("SELECT CliCNPJ FROM Rirod_Default_")).toInt(); }

QString proximoCodContabil(db::Database& db) { return QString::number(core::NumeraCodContabil(db)); }

void gravaSeg(const db::RecordSet& r, const QString& operacao, bool comValor = true)
{
    // Takes the code and names from the record as it stands at the call, so it belongs after the
    // code has been trimmed and normalised. The branch number travels in the Currency argument.
    core::GravaSeg(kArquivoAudit, operacao, texto(r, "Codigo"), texto(r, "Nome"), texto(r, "Razao"),
                   comValor ? Currency(r.value(QStringLiteral("Filial")).toInt()) : Currency());
}

// The columns a client and a lawyer of the same code share, client first.
const QList<std::pair<QString, QString>>& camposAdvogado()
{
    // Nome and Razao must stay the first two pairs, because the question in
    // SincronizaClienteAdvogado reads them by position.
    static const QList<std::pair<QString, QString>> c{
        {"Nome", "Nome"},     {"Razao", "Razao"}, {"Endereco", "Endereco"}, {"Bairro", "Bairro"}, {"Cidade", "Cidade"},
        {"Cep", "Cep"},       {"UF", "UF"},       {"Fone1", "Fone1"},       {"Fone2", "Fone2"},   {"Fax", "Fax"}};
    return c;
}

} // namespace

VarianteCliente VarianteDoPerfil(const QString& perfil)
{
    VarianteCliente v;
    // Set before the table is applied, so that a profile row can replace it.
    v.acessoApagar = core::access::ClientesApagar;
    for (const LinhaPerfil& l : tabelaPerfis())
        if (l.perfis.contains(perfil)) l.aplica(v);
    return v;
}

const char* AcessoInserirCliente(const QString& perfil, int modo)
{
    // Mode 99 matters only to the dravik variant; for other profiles it gets the ordinary access
    // code.
    return VarianteDoPerfil(perfil).dravik && modo == 99 ? core::access::ClientesInserirProspectDravik
                                                         : core::access::ClientesInserir;
}

const char* AcessoEditarCliente(const QString& perfil, int modo)
{
    return VarianteDoPerfil(perfil).dravik && modo == 99 ? core::access::ClientesEditarProspectDravik
                                                         : core::access::ClientesEditar;
}

const char* AcessoNumerarCliente(const QString& perfil, int modo)
{
    // Unlike inserting and editing, numbering has a separate dravik code outside mode 99 as well,
    // so there are three outcomes.
    if (!VarianteDoPerfil(perfil).dravik) return core::access::ClientesNumerar;
    return modo == 99 ? core::access::ClientesNumerarProspectDravik : core::access::ClientesNumerarDravik;
}

// This list and the next run in parallel: entry i here is copied to entry i there. Reordering or
// extending just one of them would put, say, the city into the country column.
const QStringList CamposEndereco{"Endereco", "Bairro", "Cep", "UF", "Pais", "Cidade"};
const QStringList CamposEnderecoCobranca{"Cob_endereco", "Cob_Bairro", "Cob_CEP", "Cob_UF", "Cob_pais", "Cob_Cidade"};

void CopiaEnderecoCobranca(db::RecordSet& r)
{
    for (int i = 0; i < CamposEndereco.size(); ++i) r.setValue(CamposEnderecoCobranca[i], r.value(CamposEndereco[i]));
    // Number and complement are copied but stand outside both lists, so an address without them
    // still counts as complete.
    r.setValue(QStringLiteral("Cob_Numero"), r.value(QStringLiteral("Numero")));
    r.setValue(QStringLiteral("Cob_Complemento"), r.value(QStringLiteral("Complemento")));
}

bool ClassificaEnderecoCobranca(db::RecordSet& r)
{
    const int principal = preenchidos(r, CamposEndereco);
    const int cobranca = preenchidos(r, CamposEnderecoCobranca);
    // With six columns on each side, a billing address of 6 passes at once, and one of 0 beside a
    // main address of 6 is filled by copying. Anything between, such as 3 billing columns, or 0
    // beside a main address of 4, leaves the choice to the user.
    if (cobranca == CamposEnderecoCobranca.size()) return true;
    if (cobranca == 0 && principal == CamposEndereco.size()) {
        // The prompt offers only OK, so it announces the copy and cannot prevent it.
        ui::prompts().ask(ui::PromptKind::Confirmation, ui::defaultCaption(ui::PromptKind::Confirmation),
                          QStringLiteral("Endereço de Cobrança não cadastrado. \nO sistema copiará as informações do endereço do cliente!"),
                          ui::Buttons::Ok, ui::Answer::Ok);
        CopiaEnderecoCobranca(r);
        return true;
    }
    return ui::confirm(QStringLiteral("Endereço de Cobrança está incompleto.\nNão é suficiente para a geração do Boleto! Deseja Continuar?"));
}

// A normal return means the row may be written. The caller supplies in codigoInicial the code the
// row had before editing, against which a rename is detected. The steps depend on each other: the
// code is normalised before it is checked, checked before the rename, and renamed before the
// portal users are updated.
void ValidaGravacaoCliente(db::Database& db, db::RecordSet& r, const ContextoGravacaoCliente& c)
{
    const VarianteCliente v = VarianteDoPerfil(c.perfil);
    const bool novo = r.state() == db::DataSetState::Insert;
    // 1. Mandatory fields.
    if (c.form && !ui_common::VerificaCamposObrigatorios(c.form, &r, QStringLiteral("gravar o cliente"))) recusa();
    const QString shortCode = texto(r, "Short_code").trimmed();
    // 2-3. The folder number is unique.
    if (v.shortCodeUnicoMarvik) {
        // Only new rows are checked here, whatever ValidaShortCode says, and against suppliers
        // too. A blank number passes and is dealt with in step 8.
        if (novo && !shortCode.isEmpty()
            && db.scalar(QStringLiteral("SELECT 1 FROM Rirod_CliFor WHERE Short_code = :s"), {{QStringLiteral("s"), shortCode}})
                   .isValid()) {
            ui::information(QStringLiteral("Short_Code já está em uso por outro cliente, favor gerar ou informar outro código."));
            recusa();
        }
    } else if (parametro("ValidaShortCode") && !shortCode.isEmpty()) {
        if (core::VerificaDuplicidade(db, QStringLiteral("Short_code"), QStringLiteral("Rirod_CliFor"), shortCode,
                                      QStringLiteral("O Short Code"), r.value(QStringLiteral("Codigo")),
                                      QStringLiteral("Codigo")))
            recusa();
    }
    // 4. The code without blanks around it; a CPF or CNPJ under the
    //    check-digit rule entered as its digits, however it was punctuated.
    QString codigo = texto(r, "Codigo").trimmed();
    // Restricted to new rows because rewriting a stored code would look like a code change and
    // start the rename of step 14. It must come before the length check: a CNPJ typed with its
    // punctuation has 18 characters, its digits exactly the 14 allowed.
    if (novo && r.value(QStringLiteral("Ing")).toInt() == 0 && cliCnpj(db) == core::CliCNPJ_DigitoVerificador)
        codigo = core::SemPontuacaoCPFCNPJ(codigo);
    if (codigo != texto(r, "Codigo")) r.setValue(QStringLiteral("Codigo"), codigo);
    // 5. Portal login.
    if (alterou(r, "Login") && !VerificaLoginPortal(texto(r, "Login"))) recusa();
    // 6. Portal password: the shared digest; a row with a login needs one.
    if (r.findField(QStringLiteral("SenhaLogin")) && r.value(QStringLiteral("SenhaLogin")) != r.fieldByName(QStringLiteral("SenhaLogin")).oldValue()) {
        QVariant gravar;
        // Reached only when the column differs from its old value. An untouched column already
        // holds the digest, and passing it through here would digest it a second time.
        if (!SenhaPortalParaGravar(texto(r, "Login"), texto(r, "SenhaLogin"), gravar)) recusa();
        r.setValue(QStringLiteral("SenhaLogin"), gravar);
        // A null result is stored as null and leaves the portal profile as it was.
        if (!gravar.isNull()) r.setValue(QStringLiteral("CodPerfilLogin"), 6);
    }
    // 7. The settings row as it is now.
    core::datamGer().RefreshSistema();
    // 8-10. Folder number, code, segment.
    if (shortCode.isEmpty() && !v.shortCodeOpcional) {
        ui::error(QStringLiteral("Número (senha e pastas) do cliente tem que ser preenchido"));
        recusa();
    }
    // Tests the trimmed code, so blanks alone are refused before the code reaches the bank account
    // or the rename.
    if (codigo.isEmpty()) {
        ui::error(QStringLiteral("Codigo do Cliente tem que ser preenchido"));
        recusa();
    }
    if (v.velden && r.value(QStringLiteral("codigo_empreendimento")).isNull()) {
        ui::error(QStringLiteral("O Segmento do cliente deve ser preenchido"));
        recusa();
    }
    // 11-12. The code rule: a new or changed code must be free; the parent
    // group or CPF/CNPJ rule for every row.
    const bool codigoMudou = !novo && codigo.compare(c.codigoInicial, Qt::CaseInsensitive) != 0;
    const bool ing = r.value(QStringLiteral("Ing")).toInt() != 0;
    // Read again after the settings refresh, because the reading in step 4 only decided about
    // punctuation.
    const int regra = cliCnpj(db);
    // The comparison ignores letter case, so retyping "ab1" as "AB1" is no rename. Such a row must
    // not reach VerificaCodigoCliente, whose lookup would find the client itself and refuse it.
    if (novo || codigoMudou) {
        if (!VerificaCodigoCliente(db, codigo, ing, regra)) recusa();
    } else if (!ing) {
        // The same parent test as in VerificaCodigoCliente, without the uniqueness lookup. A
        // client whose parent group has since disappeared is therefore refused at its next save,
        // even if the code was not touched.
        if (regra == core::CliCNPJ_CodigoComposto) {
            const QString pai = GrupoPaiCliente(codigo);
            if (!pai.isEmpty() && !db.scalar(QStringLiteral("SELECT 1 FROM VW_Rirod_Clientes WHERE fold(Codigo) = fold(:p)"),
                                             {{QStringLiteral("p"), pai}})
                                       .isValid()) {
                ui::error(QStringLiteral("Grupo ou Subgrupo não cadastrado"));
                recusa();
            }
        } else if (regra == core::CliCNPJ_DigitoVerificador && !core::ConfereCPFCNPJCampo(codigo, regra)) {
            recusa();
        }
    }
    // Only an empty accounting code is filled; one already entered stays.
    if (!ing && regra == core::CliCNPJ_CodigoComposto && v.ulmo && texto(r, "cf_codcontabil").isEmpty())
        r.setValue(QStringLiteral("cf_codcontabil"), kCodContabilUlmo);
    // 13. The client's own bank account (Marvik).
    if (!parametro("MultiplasMoedas") && v.contaBancariaPropria) {
        if (novo) {
            // Set outside the try block, so the client carries this account code even when the
            // insert below fails.
            r.setValue(QStringLiteral("ContaBancaria"), codigo);
            // Best effort: a failure leaves the client's save going on, and
            // is written to the log.
            try {
                db::Transaction t(db);
                db.exec(QStringLiteral("INSERT INTO rirod_banco (Codigo, Descricao, Daempresa, Caixa) VALUES (:c, :d, 1, 0)"),
                        {{QStringLiteral("c"), codigo}, {QStringLiteral("d"), texto(r, "Nome")}});
                t.commit();
            } catch (const std::exception& e) {
                core::GravaLog({}, {}, QStringLiteral("Conta bancária do cliente %1 não criada: %2").arg(codigo, QString::fromUtf8(e.what())));
            }
        } else {
            const QString conta = texto(r, "ContaBancaria");
            // Only a changed account is looked up, so an old one that has gone missing does not
            // block an unrelated edit, and clearing the field is accepted.
            if (alterou(r, "ContaBancaria") && !conta.isEmpty()
                && !db.scalar(QStringLiteral("SELECT 1 FROM rirod_banco WHERE Codigo = :c"), {{QStringLiteral("c"), conta}}).isValid()) {
                ui::information(QStringLiteral("Conta bancária deste cliente não existe."));
                recusa();
            }
            // This notice and the next only inform. The bank account of an existing client is not
            // altered here, and the save goes on.
            if (codigoMudou)
                ui::information(QStringLiteral("O código deste cliente foi alterado, caso deseje que sua conta bancária possua o mesmo código do cliente, você deverá acessar o cadastro de Contas Bancárias e alterar seu código manualmente."));
            if (alterou(r, "Nome"))
                ui::information(QStringLiteral("O nome deste cliente foi alterado, caso deseje que sua conta bancária possua o mesmo nome do cliente, você deverá acessar o cadastro de Contas Bancárias e alterar sua descrição manualmente."));
        }
    }
    // 14. A code changed inside the save: the rename first (the row moves to
    // a new id_cliente), then the row is written under its new code.
    if (codigoMudou) {
        // Asked with the old code, as that is the one the lawyer shares, and before the rename, so
        // that a No leaves the code as it was.
        if (AdvogadoMesmoCodigo(db, c.codigoInicial)
            && !ui::confirm(QStringLiteral("O código anterior deste Cliente está associado a um Advogado. \nO código do advogado permanecerá o anterior. \nMudar o código do cliente mesmo assim?"),
                            QStringLiteral("Cliente/Advogado"), ui::PromptKind::Warning))
            recusa();
        if (!core::TrocaCodigo(db, kProcTroca, c.codigoInicial, codigo, true)) recusa();
        // The record still carries the id it was loaded with, so the id now held under the new
        // code is fetched and left as a property for whoever writes the row. Finding no row under
        // the new code stops the save.
        const QVariant novoId = db.scalar(QStringLiteral("SELECT id_cliente FROM Rirod_CliFor WHERE Codigo = :c"),
                                          {{QStringLiteral("c"), codigo}});
        if (!novoId.isValid()) recusa();
        r.setProperty("lavrix_id_renomeado", novoId);
    }
    // 15. Portal users follow the economic and financial group.
    if (!novo) {
        // After a rename the portal users are looked up under the new code, so this step has to
        // follow step 14.
        const QString cliente = codigoMudou ? codigo : c.codigoInicial;
        // Only users still in the old group move. When the client goes from G1 to G2, its users in
        // G1 follow, while one set to G7 stays there.
        if (alterou(r, "GrupoCli"))
            db.exec(QStringLiteral("UPDATE Lavweb_usuario SET codigo_ge = :n WHERE codigo_ge = :a AND Codigo_Cli = :c"),
                    {{QStringLiteral("n"), r.value(QStringLiteral("GrupoCli"))},
                     {QStringLiteral("a"), r.fieldByName(QStringLiteral("GrupoCli")).oldValue()},
                     {QStringLiteral("c"), cliente}});
        // The same rule for the financial group, independent of the one above, so one save can
        // move users in both.
        if (alterou(r, "codigo_grupofinanceiro"))
            db.exec(QStringLiteral("UPDATE Lavweb_usuario SET codigo_gf = :n WHERE codigo_gf = :a AND Codigo_Cli = :c"),
                    {{QStringLiteral("n"), r.value(QStringLiteral("codigo_grupofinanceiro"))},
                     {QStringLiteral("a"), r.fieldByName(QStringLiteral("codigo_grupofinanceiro")).oldValue()},
                     {QStringLiteral("c"), cliente}});
    }
    // 17. A duplicate sequential accounting code: Yes numbers a new one and
    // stops, so that the user saves again.
    if (parametro("CodigoContabilSequencial")) {
        const QString cc = texto(r, "cf_codcontabil");
        // Answering No keeps the duplicate and lets the save go on.
        if (!cc.isEmpty() && core::ExisteCodContabil(db, cc, codigo)
            && ui::confirm(QStringLiteral("Número do Código Contábil do Cliente já existe !\nDeseja gerar um novo ?"),
                           QStringLiteral("Novo Código"), ui::PromptKind::Warning)) {
            // Must precede the exception, so that the record already holds the new number when the
            // user saves again.
            r.setValue(QStringLiteral("cf_codcontabil"), proximoCodContabil(db));
            recusa();
        }
    }
    // 16. The audit row (after the last question, so that a save stopped by
    // it leaves none).
    gravaSeg(r, novo ? QStringLiteral("Inserir") : QStringLiteral("Gravar"));
    // 18. Field history.
    if (novo) {
        // A new row records just its first status, with an empty old value; the person responsible
        // is followed from later edits on.
        core::GravaAuditoria(kTabelaAuditoria, codigo, QStringLiteral("Status Cliente"), {}, texto(r, "Status"), c.usuario,
                             QStringLiteral("I"));
    } else {
        // Filed under the current code, so after a rename new entries go to the new code.
        core::AuditaCampo(r.fieldByName(QStringLiteral("Status")).oldValue(), r.value(QStringLiteral("Status")),
                          kTabelaAuditoria, QStringLiteral("A"), c.usuario, QStringLiteral("Status Cliente"), codigo);
        core::AuditaCampo(r.fieldByName(QStringLiteral("AdvRespCli")).oldValue(), r.value(QStringLiteral("AdvRespCli")),
                          kTabelaAuditoria, QStringLiteral("A"), c.usuario, QStringLiteral("Responsável Atendimento"), codigo);
    }
}

bool AdvogadoMesmoCodigo(db::Database& db, const QString& codigo)
{
    // Only a valid CPF or CNPJ is looked up. A composite code such as "01.02" never counts as
    // shared with a lawyer, so the save, the deletion and the synchronisation raise no lawyer
    // question for it.
    if (codigo.isEmpty() || !core::VerificaCPFCNPJ(codigo)) return false;
    return db.scalar(QStringLiteral("SELECT 1 FROM Rirod_Advogado WHERE Codigo = :c"), {{QStringLiteral("c"), codigo}}).isValid();
}

void SincronizaClienteAdvogado(db::Database& db, const QString& codigo)
{
    if (!AdvogadoMesmoCodigo(db, codigo)) return;
    QStringList cc, ca;
    // Both lists grow in the same order, so the query returns ten client columns followed by the
    // ten matching lawyer columns.
    for (const auto& [cli, adv] : camposAdvogado()) {
        cc << QStringLiteral("c.") + cli;
        ca << QStringLiteral("a.") + adv;
    }
    db::Query q = db.query(QStringLiteral("SELECT %1, %2 FROM Rirod_CliFor c JOIN Rirod_Advogado a ON a.Codigo = c.Codigo "
                                          "WHERE c.Codigo = :c")
                               .arg(cc.join(QStringLiteral(", ")), ca.join(QStringLiteral(", "))));
    q.bind({{QStringLiteral("c"), codigo}});
    q.exec();
    if (!q.next()) return;
    const int n = int(camposAdvogado().size());
    bool difere = false;
    // Client column i is compared with lawyer column 10 + i, as text, so null against empty is no
    // difference and raises no question.
    for (int i = 0; i < n; ++i) difere = difere || q.value(i).toString() != q.value(n + i).toString();
    if (!difere) return;
    // Positions n and n + 1 are the lawyer's name and legal name, so the user sees the data that a
    // Yes would overwrite.
    const QString pergunta = QStringLiteral("Foi encontrado um advogado cadastrado no sistema com este CNPJ/CPF (") + codigo +
                             QStringLiteral("): \nNome: ") + q.value(n).toString() + QStringLiteral("\nRazão: ") +
                             q.value(n + 1).toString() +
                             QStringLiteral("\nDeseja copiar Nome, Razão e Endereço e Telefones de cliente para advogado? ");
    if (!ui::confirm(pergunta, QStringLiteral("Sincronizar Cliente/Advogado"), ui::PromptKind::Warning)) return;
    QStringList sets;
    // Each column is copied by a subquery from the stored client row, not from the values compared
    // above. The code is bound once, under the one name that all the subqueries and the outer
    // condition share.
    for (const auto& [cli, adv] : camposAdvogado())
        sets << QStringLiteral("%1 = (SELECT c.%2 FROM Rirod_CliFor c WHERE c.Codigo = :c)").arg(adv, cli);
    db.exec(QStringLiteral("UPDATE Rirod_Advogado SET %1 WHERE Codigo = :c").arg(sets.join(QStringLiteral(", "))),
            {{QStringLiteral("c"), codigo}});
}

ResultadoExclusao ExcluiCliente(db::Database& db, const QString& codigo, const QString& perfil)
{
    const VarianteCliente v = VarianteDoPerfil(perfil);
    // The names are read before anything is deleted, because the audit entry needs them once the
    // row is gone.
    db::Query q = db.query(QStringLiteral("SELECT TipoCF, Nome, Razao FROM Rirod_CliFor WHERE Codigo = :c"));
    q.bind({{QStringLiteral("c"), codigo}});
    q.exec();
    // A code with no row ends like a No from the user, without a message.
    if (!q.next()) return ResultadoExclusao::Cancelado;
    const QString tipo = q.value(0).toString();
    const QString nome = q.value(1).toString();
    const QString razao = q.value(2).toString();
    const QString pergunta =
        AdvogadoMesmoCodigo(db, codigo)
            ? QStringLiteral("Existe um Advogado de mesmo código deste Cliente. Ao apagar o Cliente, o Advogado ainda permanecerá. Apagar Cliente mesmo assim(não recomendado)?")
            : QStringLiteral("Apagar este registro?");
    if (!ui::confirm(pergunta)) return ResultadoExclusao::Cancelado;
    bool manterFornecedor = false;
    QString tipoVinculos = tipo;
    // Type "A" is a row that is both client and supplier. Keeping the supplier narrows the link
    // check to the client side, "C"; removing both checks "A". Under the simple deletion the type
    // stays as stored and no second question comes.
    if (!v.exclusaoSimples && tipo == QLatin1String("A")) {
        manterFornecedor = !ui::confirm(QStringLiteral("Este cliente consta na tabela de fornecedores. Deseja remover o fornecedor também?"));
        tipoVinculos = manterFornecedor ? QStringLiteral("C") : QStringLiteral("A");
    }
    try {
        // Stands inside the try block, so an exception during the link check is logged and
        // reported like a failed deletion, and before the transaction, so a refusal opens none.
        if (core::VerificaVinculosExclusao(db, tipoVinculos, codigo, false)) return ResultadoExclusao::Recusado;
        db::Transaction t(db);
        if (manterFornecedor) {
            // Keeping the supplier deletes nothing: the row merely stops being a client.
            db.exec(QStringLiteral("UPDATE Rirod_CliFor SET TipoCF = 'F' WHERE Codigo = :c"), {{QStringLiteral("c"), codigo}});
            core::GravaSeg(kArquivoAudit, QStringLiteral("Apagar"), codigo, nome, razao, Currency());
        } else {
            core::ApagaCliFor(db, codigo);
            core::GravaSeg(kArquivoAudit, QStringLiteral("Apagar"), codigo, nome, razao, Currency());
        }
        // Comes after the audit call in either branch, so an exception there skips the commit and
        // ends as Falhou.
        t.commit();
    } catch (const std::exception& e) {
        // The log gets the cause, the user only the message of the variant.
        core::GravaLog({}, {}, QStringLiteral("Erro ao apagar o cliente %1: %2").arg(codigo, QString::fromUtf8(e.what())));
        ui::error(v.msgErroExclusao);
        return ResultadoExclusao::Falhou;
    }
    return manterFornecedor ? ResultadoExclusao::MantidoComoFornecedor : ResultadoExclusao::Apagado;
}

bool TrocaCodigoCliente(db::Database& db, const QString& antigo, const QString& novo, bool ing, int regra)
{
    // An empty code skips the rules here and is turned away further down without a message. A
    // party abroad skips them too, but still has to pass the length and uniqueness checks.
    if (!ing && !novo.isEmpty()) {
        if (regra == core::CliCNPJ_CodigoComposto) {
            const QString pai = GrupoPaiCliente(novo);
            // The parent must already exist as a client, so with a new group the group's own code
            // comes first: "01.02." before "01.02.003".
            if (!pai.isEmpty() && !db.scalar(QStringLiteral("SELECT 1 FROM VW_Rirod_Clientes WHERE fold(Codigo) = fold(:p)"),
                                             {{QStringLiteral("p"), pai}})
                                       .isValid()) {
                ui::error(QStringLiteral("Grupo ou Subgrupo não cadastrado"));
                return false;
            }
        } else if (regra == core::CliCNPJ_DigitoVerificador && !core::VerificaCPFCNPJ(novo)) {
            ui::error(QStringLiteral("CPF/CGC inválido"));
            return false;
        }
    }
    if (novo.size() > TamanhoMaximoCodigoCliente) {
        ui::warning(QStringLiteral("O tamanho máximo do código é de %1 caracteres!").arg(TamanhoMaximoCodigoCliente));
        return false;
    }
    if (novo.isEmpty()) return false;
    if (db.scalar(QStringLiteral("SELECT 1 FROM Rirod_CliFor WHERE Codigo = :c"), {{QStringLiteral("c"), novo}}).isValid()) {
        ui::warning(QStringLiteral("Código já cadastrado!"));
        return false;
    }
    // Asked last, so the user confirms only a change that has passed every check above.
    if (!ui::confirm(QStringLiteral("Deseja realmente trocar o código de  ") + antigo + QStringLiteral(" para ") + novo,
                     QStringLiteral("** TROCA DE CÓDIGO **"), ui::PromptKind::Warning))
        return false;
    // The same procedure that step 14 of the save uses, here without an open record to bring up to
    // date.
    if (!core::TrocaCodigo(db, kProcTroca, antigo, novo, true)) return false;
    ui::information(QStringLiteral("Código alterado com sucesso!"));
    return true;
}

bool AtivaCliente(db::Database& db, const QString& codigo)
{
    if (codigo.isEmpty()) return false;
    if (!ui::confirm(QStringLiteral("Deseja Ativar este Cliente? o mesmo deixará de ser prospect e entrará na lista de clientes Ativos.")))
        return false;
    // Read before the update, since the history entry needs the status being left.
    const QString anterior = db.scalar(QStringLiteral("SELECT Status FROM Rirod_CliFor WHERE Codigo = :c"), {{QStringLiteral("c"), codigo}}).toString();
    db::Transaction t(db);
    // The condition limits the change to prospects and suspects; a client in any other status
    // keeps it.
    db.exec(QStringLiteral("UPDATE Rirod_CliFor SET Status = 'Ativo' WHERE Codigo = :c AND Status IN ('Prospect', 'Suspect')"),
            {{QStringLiteral("c"), codigo}});
    core::GravaAuditoria(kTabelaAuditoria, codigo, QStringLiteral("Status Cliente"), anterior, QStringLiteral("Ativo"),
                         core::session().userCode, QStringLiteral("A"));
    t.commit();
    return true;
}

bool AtivaProspect(db::Database& db, const QString& codigo)
{
    if (codigo.isEmpty()) return false;
    const QString anterior = db.scalar(QStringLiteral("SELECT Status FROM Rirod_CliFor WHERE Codigo = :c"), {{QStringLiteral("c"), codigo}}).toString();
    // Returning before the question keeps a client that is already a prospect from getting a
    // second history entry.
    if (anterior == QLatin1String("Prospect")) return false;
    if (!ui::confirm(QStringLiteral("Deseja marcar este cliente como Prospect ? "))) return false;
    db::Transaction t(db);
    db.exec(QStringLiteral("UPDATE Rirod_CliFor SET Status = 'Prospect' WHERE Codigo = :c"), {{QStringLiteral("c"), codigo}});
    core::GravaAuditoria(kTabelaAuditoria, codigo, QStringLiteral("Status Cliente"), QStringLiteral("Suspect"),
                         QStringLiteral("Prospect"), core::session().userCode, QStringLiteral("A"));
    // The commit follows the history call, so an exception in that call or in the update skips it.
    t.commit();
    return true;
}

bool SomenteCliente(db::Database& db, const QString& codigo)
{
    if (codigo.isEmpty()) return false;
    if (!ui::confirm(QStringLiteral("Deseja remover este Cliente do cadastro de Fornecedores e mantê-lo somente como cliente?")))
        return false;
    // Clients and suppliers share one table, so leaving the suppliers is a change of type, and the
    // row with its data stays.
    db.exec(QStringLiteral("UPDATE Rirod_CliFor SET TipoCF = 'C' WHERE Codigo = :c"), {{QStringLiteral("c"), codigo}});
    return true;
}

bool CopiaParaFornecedor(db::Database& db, const QString& codigo, const QString& perfil)
{
    if (codigo.isEmpty()) return false;
    if (!ui::confirm(QStringLiteral("Deseja Copiar este Cliente para o arquivo de Fornecedores?"))) return false;
    // No second row is made: type "A" lets the same row serve as client and supplier. The ulmo
    // variant also sets the supplier's accounting code in the same statement, so the type and the
    // code change together.
    if (VarianteDoPerfil(perfil).ulmo)
        db.exec(QStringLiteral("UPDATE Rirod_CliFor SET TipoCF = 'A', F_CODCONTABIL = :f WHERE Codigo = :c"),
                {{QStringLiteral("c"), codigo}, {QStringLiteral("f"), kFCodContabilUlmo}});
    else
        db.exec(QStringLiteral("UPDATE Rirod_CliFor SET TipoCF = 'A' WHERE Codigo = :c"), {{QStringLiteral("c"), codigo}});
    return true;
}

} // namespace lavrix::registries
