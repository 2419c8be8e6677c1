# The subsystems, from the bottom up: each folder of src/ is one static
# library lavrix_<folder> that links only what it declares here.

lavrix_subsystem(platform
  LIBS Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Sql Qt6::Network Qt6::PrintSupport Qt6::Xml
       PkgConfig::SQLITE3 PkgConfig::LIBPQ PkgConfig::SODIUM PkgConfig::CURL PkgConfig::XLSXWRITER PkgConfig::QPDF)
# The spreadsheet reader's libraries: their include paths reach only the
# reader's own file, so the shared precompiled header stays as it is.
target_link_libraries(lavrix_platform PRIVATE ${MINIZIP_LINK_LIBRARIES} ${FREEXL_LINK_LIBRARIES}
  ${XMLSEC_LINK_LIBRARIES} ${LIBXML2_LINK_LIBRARIES} ${OPENSSL_LINK_LIBRARIES})
# The XML layer (libxml2, xmlsec1 over OpenSSL): their include paths and
# definitions reach only its own files, which keep the libraries out of
# their headers.
file(GLOB LAVRIX_XML_SOURCES ${CMAKE_SOURCE_DIR}/src/platform/xml/*.cpp)
set_source_files_properties(${LAVRIX_XML_SOURCES} PROPERTIES
  INCLUDE_DIRECTORIES "${XMLSEC_INCLUDE_DIRS};${LIBXML2_INCLUDE_DIRS}"
  COMPILE_OPTIONS "${XMLSEC_CFLAGS_OTHER}"
  SKIP_PRECOMPILE_HEADERS ON)
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/platform/spreadsheet/spreadsheetreader.cpp PROPERTIES
  INCLUDE_DIRECTORIES "${MINIZIP_INCLUDE_DIRS};${FREEXL_INCLUDE_DIRS}"
  SKIP_PRECOMPILE_HEADERS ON)
# The Word template filler reads and writes its zip packages with minizip too.
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/platform/docx/docxtemplate.cpp PROPERTIES
  INCLUDE_DIRECTORIES "${MINIZIP_INCLUDE_DIRS}"
  SKIP_PRECOMPILE_HEADERS ON)
# The document assembly merges packages with libxml2 over minizip.
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/platform/docx/docxassembly.cpp PROPERTIES
  INCLUDE_DIRECTORIES "${MINIZIP_INCLUDE_DIRS};${LIBXML2_INCLUDE_DIRS}"
  SKIP_PRECOMPILE_HEADERS ON)
qt_add_resources(lavrix_platform "lavrix_db_scripts"
  PREFIX "/db"
  BASE db
  FILES ${LAVRIX_DB_SCRIPTS})

# Main data module and shared routines.
lavrix_subsystem(core DEPENDS platform)
# The IBGE's table of Brazilian municipalities, bundled: a new database's
# municipality list and the NFS-e importer's lookup.
qt_add_resources(lavrix_core "lavrix_core_data"
  PREFIX "/core"
  BASE src/core/files
  FILES src/core/files/municipiosibge.tsv)

# The mail class, shared by the main program and the mail service.
lavrix_subsystem(mail DEPENDS core)

# The small deliverables' own code.
lavrix_subsystem(config_tools TOOL DEPENDS core)
lavrix_subsystem(db_updaters TOOL DEPENDS core)
lavrix_subsystem(mail_service TOOL DEPENDS mail)

# Registry base forms, grid tools, report runner, saved searches, screen registry.
lavrix_subsystem(ui_common DEPENDS core)

# Application shell: start, login, main window and menus.
lavrix_subsystem(shell DEPENDS ui_common mail LIBS Qt6::Charts Qt6::DBus)

# Case folders: the model (the folder record Tpastas with its contracts,
# numbering and deletion under record/; the other-party and difference
# rules under rules/; the folder's statements, its record query and lookups
# under data/) and over it the folder screen, its tabs and the folder search.
lavrix_subsystem(folders MODEL DEPENDS shell)

# Legal catalogues: the model (the courts' data module and the rename
# services under data/; the movement-code, court-link, security-group and
# contract-workflow rules that fire on the folders' new movements under
# rules/) and over it the catalogue screens.
lavrix_subsystem(catalogues MODEL DEPENDS shell folders)

# Simplified folder screens and quick entry: the folder data module,
# opposing parties and co-litigants.
lavrix_subsystem(folders_quick DEPENDS shell folders)

lavrix_subsystem(workflow DEPENDS shell folders)

# Clients, suppliers, lawyers and the code registries.
lavrix_subsystem(registries DEPENDS ui_common LIBS PkgConfig::OPENSSL)

# Court publications: the model (the publication record, the store and the
# provider file readers under data/; the unified lawsuit number, the import,
# treatment and marks rules and the import worker under rules/), and over it
# the web-service providers and the import screen.
lavrix_subsystem(publications MODEL DEPENDS shell folders LIBS PkgConfig::LIBXML2)
qt_add_resources(lavrix_publications_model "lavrix_publications_data"
  PREFIX "/publications"
  BASE src/publications/data
  FILES src/publications/data/forostjsp.tsv)

# Agenda: the deadline table and its services, the agenda data module, the
# agenda screen with its filters and search.
lavrix_subsystem(agenda MODEL DEPENDS shell folders LIBS PkgConfig::LIBICAL)

# Fee contracts: the contract record, its search and tree, the save rules,
# the delete participants, the summary report, the contract screen and the
# contract workflows (over the catalogues' deadline roulette).
lavrix_subsystem(contracts DEPENDS ui_common registries catalogues)

# Time sheets: the time-sheet record with its one save service, the entry
# screen with its search, list mode and grid, the obligatory entry after a
# movement and the forced entry at login.
lavrix_subsystem(timesheets DEPENDS shell)

# Court-monitoring robot: the model (the settings row with its password
# forms, the distribution targets, the keyword rules and acronyms under
# data/; the saves, the checks and the monitoring-service client under
# rules/), the rules the robot follows with their members and removal
# queue, and over it the menu, configuration and rules windows.
lavrix_subsystem(monitoring MODEL DEPENDS ui_common folders publications)

# Billing: time-sheet invoicing (search, preview, generation, cancellation),
# contract billing with its worksheet and fee-rule evaluation, and the
# invoice and receipt printouts. The model holds the worksheet engine, the
# searches and the invoice records; the screens and reports sit over it.
lavrix_subsystem(billing MODEL DEPENDS shell folders catalogues registries contracts timesheets)

# Payables and receivables: the model (the record and payment writers with
# the default apportionment, the status recompute after a payment is
# deleted and the finance lookup module under data/; the status, history,
# derived-value and payment-conversion rules under rules/).
lavrix_subsystem(payables MODEL DEPENDS shell registries)
# Bank slips and bank files: the model (the typeable-line parser of the
# supplier payments under rules/), and over it the slip screens and reports.
lavrix_subsystem(bankslips MODEL DEPENDS shell registries payables mail)
# The slips' Interleaved 2 of 5 barcode (zint): only the slip PDF links it.
find_library(ZINT_LIBRARY zint REQUIRED)
find_path(ZINT_INCLUDE_DIR zint.h REQUIRED)
target_link_libraries(lavrix_bankslips PRIVATE ${ZINT_LIBRARY})
if(NOT ZINT_INCLUDE_DIR STREQUAL "/usr/include")
  set_source_files_properties(${CMAKE_SOURCE_DIR}/src/bankslips/reports/barrasinterleaved.cpp PROPERTIES
    INCLUDE_DIRECTORIES "${ZINT_INCLUDE_DIR}")
endif()
# Service invoices: the model (the invoice record with its items, the NFS-e
# lots and documents, the caption tables, the derived values and the note's
# transmission state under data/ and rules/), and over it the invoice screens.
lavrix_subsystem(invoices MODEL DEPENDS shell registries)
# NFS-e transmission: the per-unit wizard's lists, batch look-up, protocol
# association and retention check (the model), and over it the wizard,
# which hands sending, consulting, cancelling, printing and exporting to the
# invoices' NFS-e services.
lavrix_subsystem(nfse_transmission MODEL DEPENDS shell registries invoices)
# Expenses and advances: the expense record's rules and statements (the
# totals, history lines, deletion answer and the numbered insert, the
# payment listing, the invoice reversal and the revision mark), the payment
# and revision screens with the printout, the service-code registry, and the
# reimbursement invoicing screen with its generation (over the ledger's
# writer and billing's shared generation rules), the merge of PDF
# receipts (the platform's PDF joining) and their printing (the platform's
# CUPS printing) and mailing with the invoice, and the importer of NFS-e issued
# outside the program (over the invoices' NFS-e document list).
lavrix_subsystem(expenses MODEL DEPENDS shell registries payables billing invoices)
# The vehicle workshop: the model (the registries' lists and the budget's
# statements under data/; the budget totals and the invoice of an ordered
# budget, through the ledger's writer and the shared invoice number, under
# rules/), the makers, models, vehicles and service types registries, the
# budget screen and its service-order print.
lavrix_subsystem(workshop MODEL DEPENDS shell registries billing payables)
# Document management: the model (the document record, its one writer, the
# store settings and the tag catalogue under data/; the store names, paths,
# search statements and profile table under rules/), and over it the
# document screen and the tag registry. The legal documents' folder
# variables take their corrected amounts from the folders' object value
# library.
lavrix_subsystem(documents MODEL DEPENDS shell folders LIBS Qt6::PdfWidgets)
# Case reports: the model (the report data module with its second connection,
# the filter lists, the report views' field catalogues and caption rules, the
# general data sets with the values computed after reading, and the one
# builder of the folder-security conditions every report applies).
lavrix_subsystem(reports MODEL DEPENDS shell folders)
# Financial reports and cash flow: the model (the filter state under
# record/; the filter conditions, blocked launch types, allowed accounts,
# currency conversion and apportioned shares every financial report shares
# under rules/ and data/), and over it the financial filter screen.
lavrix_subsystem(finance_reports MODEL DEPENDS shell registries payables LIBS Qt6::Charts)
# Case utilities: the model (the statements of the bulk changes on folders
# under data/, their checks and texts under rules/), and over it the client
# swap and the lawyer swap screens.
lavrix_subsystem(case_utilities MODEL DEPENDS shell folders agenda registries contracts timesheets payables mail)

# Case intake and portfolio imports: the model (the collection titles'
# records, the statements of the folder's titles and of the title export
# under data/; the title tab's display rules, the export file's records and
# the export under rules/), and over it the folder screen's "Títulos" tab
# and the title export screen.
lavrix_subsystem(case_intake MODEL DEPENDS shell folders folders_quick payables monitoring)
# Integrations with the firm's other products: the program's mail screen,
# the web portal's users and dynamic forms, the synchronisation and
# outside-system configurations, and the document migration.
lavrix_subsystem(integrations DEPENDS shell mail folders registries documents payables)
