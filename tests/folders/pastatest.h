/*
 * Prepares the program-wide state a folder test needs, clears it again, and couples a folder
 * record to a screen that only remembers. A test gets its record from registro(), nova() or
 * existente(); each builds a new Tpastas in pastas, ties it to tela and opens it. The record
 * questions the screen through the overridden methods and sends its requests as signals, which end
 * up as entries in chamadas or as values in the fields. Session, lookups, parameters, services and
 * hooks are shared by the process, so reinicia() runs both before and after each test. Derived
 * fixtures call the base SetUp first and their own clean-up before the base TearDown.
 */
#pragma once
// Fixture of the folder tests: a fresh database of either engine as the
// program's connection, the scripted prompts, a logged user with every
// right, a client and two cost sectors, the folder record over a fake
// folder screen, and no installed services, hooks or delete participants.
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/services/agendaprazos.h"
#include "core/services/dadospastas.h"
#include "core/services/regrasperfil.h"
#include "core/services/segurancaregistro.h"
#include "core/services/sincronizacaopastas.h"
#include "core/session.h"
#include "folders/record/exclusaopasta.h"
#include "folders/record/ganchospasta.h"
#include "folders/record/tpastas.h"
#include "platform/db/query.h"
#include "support/screentest.h"
#include "ui_common/acesso.h"

#include <QStringList>
#include <memory>

namespace lavrix::test {

// The folder screen as the record rules see it, recording what they ask.
class TelaFalsa : public folders::TelaPastas {
public:
    bool obrigatoriosOk = true;
    bool exibeUltimas = false;
    // Goes both ways: the record sets it by signal and reads it back through ultimasInseridas().
    QString ultimas;
    bool semNumero = false;
    QString numeroExato;
    QStringList chamadas;
    MemoOutraParte memo = MemoOutraParte::Editavel;
    // What PesquisaPastas loads (the folder search).
    std::function<void()> pesquisa;

    bool camposObrigatoriosPreenchidos() override
    {
        // Leaves an entry, unlike the const questions below, which only answer from the fields.
        chamadas << QStringLiteral("obrigatorios");
        return obrigatoriosOk;
    }
    bool exibeUltimasInseridas() const override { return exibeUltimas; }
    QString ultimasInseridas() const override { return ultimas; }
    bool marcaSemNumero() const override { return semNumero; }

    // What the record asks of the screen, recorded.
    void liga(folders::Tpastas& p)
    {
        using folders::Tpastas;
        // The connections capture this without a context object, so the screen must outlive the
        // record. A second call for the same record would connect everything twice and double the
        // entries.
        QObject::connect(&p, &Tpastas::obrigatoriosPainelDestacados, [this] { chamadas << QStringLiteral("destaca"); });
        QObject::connect(&p, &Tpastas::obrigatoriosPainelRestaurados, [this] { chamadas << QStringLiteral("restaura"); });
        QObject::connect(&p, &Tpastas::ultimasInseridasDefinidas, [this](const QString& lista) { ultimas = lista; });
        QObject::connect(&p, &Tpastas::marcaSemNumeroLimpa, [this] { semNumero = false; });
        QObject::connect(&p, &Tpastas::numeroPastaExatoDefinido, [this](const QString& codigo) { numeroExato = codigo; });
        QObject::connect(&p, &Tpastas::pesquisaPedida, [this] {
            // Noted before the search runs, so that whatever the search causes comes after it in
            // chamadas.
            chamadas << QStringLiteral("pesquisa");
            // Calling an empty std::function throws; without a search the request is just
            // recorded.
            if (pesquisa) pesquisa();
        });
        QObject::connect(&p, &Tpastas::abaPastaPedida, [this](bool) { chamadas << QStringLiteral("abaPasta"); });
        QObject::connect(&p, &Tpastas::codigoOutraPartePedido, [this] { chamadas << QStringLiteral("codigoOutraParte"); });
        QObject::connect(&p, &Tpastas::memoOutraParteAjustado, [this](MemoOutraParte estado) { memo = estado; });
        QObject::connect(&p, &Tpastas::numeracaoPedida, [this] { chamadas << QStringLiteral("numerar"); });
    }
};

class PastaTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // Needed before the test too, as an earlier one in the same process may have left state
        // behind.
        reinicia();
        core::session().userCode = QStringLiteral("ana");
        core::session().userId = 1;
        core::session().access = QStringLiteral("R8M8P8B8D8A8C8T8");
        core::setAuditLogSink([](const QString&) {});
        // nova() and existente() refer to this client and to sector 01; its short code 00042 is
        // the code their folders start with.
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF, Status, Short_code) VALUES "
                  "('CLI', 'Cliente', 'Cliente Ltda', 'C', 'Ativo', '00042')");
        db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('01', 'Trabalhista', 1), "
                  "('02', 'Antigo', 0)");
    }
    void TearDown() override
    {
        // The record goes first, while the connection, the session and the services it may use are
        // still there.
        pastas.reset();
        reinicia();
        core::setAuditLogSink({});
        core::session().clear();
        ScreenTest::TearDown();
    }
    void reinicia()
    {
        core::TDatam_Ger& dm = core::datamGer();
        dm.Fecha();
        // A lookup left open would carry rows of the last test's database into the next.
        for (const QString& n : dm.lookupNames()) dm.lookup(n)->close();
        dm.parametros() = core::ParameterCache();
        dm.setInstalacao({});
        core::installService<core::RegrasPerfil>(nullptr);
        core::installService<core::SegurancaRegistro>(nullptr);
        core::installService<core::SincronizacaoPastas>(nullptr);
        core::installService<core::AgendaPrazos>(nullptr);
        core::installService<core::DadosPastas>(nullptr);
        folders::ganchosPasta() = folders::GanchosPasta();
        for (const auto& p : folders::participantesExclusaoPasta()) folders::removeParticipanteExclusaoPasta(p.nome);
        ui_common::setAccessCheck({});
    }

    void parametro(const char* nome, bool valor)
    {
        // Stored as the text "V" or "F". Each call adds a row, so use it once per name in a test.
        db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES (:n, :v)",
                  {{"n", QString::fromLatin1(nome)}, {"v", valor ? "V" : "F"}});
        // A fresh cache makes the next reading go to the table; a value read before would
        // otherwise hide the new row.
        core::datamGer().parametros() = core::ParameterCache();
    }
    void ajuste(const QString& coluna, const QVariant& valor)
    {
        // The column name is joined into the statement, so pass only a literal one; the value is
        // bound. There is no WHERE: each row of the table gets it.
        db().exec("UPDATE Rirod_Default_ SET " + coluna + " = :v", {{"v", valor}});
    }
    void instalacao(const char* codigo) { core::datamGer().setInstalacao(QString::fromLatin1(codigo)); }

    // The folder record over the fake screen (made again on each call).
    folders::Tpastas& registro()
    {
        // The former record is destroyed here, so a reference kept from an earlier call dangles.
        pastas = std::make_unique<folders::Tpastas>(db(), 0);
        pastas->setTela(&tela);
        tela.liga(*pastas);
        // The screen's search, as the exact folder-number criterion asks it.
        tela.pesquisa = [this] {
            // numeroExato arrives by signal from the record; while it is empty the search opens
            // nothing.
            if (!tela.numeroExato.isEmpty()) pastas->abrePasta(tela.numeroExato);
        };
        pastas->abre();
        return *pastas;
    }
    // A new folder with the fields the save needs.
    folders::Tpastas& nova(const QString& codigo = QStringLiteral("00042"), const QString& numero = QStringLiteral("000001"))
    {
        folders::Tpastas& p = registro();
        // The row is left in insert and not saved; the test changes what it needs and saves it
        // itself.
        p.append();
        p.setValue("Codigo", codigo);
        p.setValue("Numero", numero);
        p.setValue("Cliente", "CLI");
        p.setValue("Setor", "01");
        p.setValue("Descricao", "Ação trabalhista");
        return p;
    }
    // A stored folder, open in the record.
    folders::Tpastas& existente(const QString& codigo = QStringLiteral("00042-000001"))
    {
        // "00042-000001" gives "00042" and "000001"; for a code without a dash, value(1) returns
        // an empty number instead of reading past the list.
        const QStringList partes = codigo.split('-');
        // Written straight to the table, past the record's rules, so the test starts with a folder
        // that needed no save.
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Setor, Descricao, Status, StatusPrc) "
                  "VALUES (:cc, :c, :n, 'CLI', '01', 'Pasta', 'Ativa', 'Ativo')",
                  {{"cc", codigo}, {"c", partes.value(0)}, {"n", partes.value(1)}});
        folders::Tpastas& p = registro();
        p.abrePasta(codigo);
        return p;
    }
    qint64 conta(const QString& sql, const db::Params& params = {}) { return scalar(sql, params).toLongLong(); }
    QStringList auditoria(const QString& arquivo = QStringLiteral("TPastas"))
    {
        QStringList r;
        // Ordered by id, so the operations can be compared as a sequence; by default only those of
        // the folder record are read.
        db::Query q = db().select("SELECT Operacao FROM Rirod_AUDIT WHERE Arquivo = :a ORDER BY id_audit", {{"a", arquivo}});
        while (q.next()) r << q.text("Operacao");
        return r;
    }

    // Declared before pastas and so destroyed after it, as the connections of liga() require.
    TelaFalsa tela;
    std::unique_ptr<folders::Tpastas> pastas;
};

} // namespace lavrix::test
